#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/automation/scene_dump.h"
#include "platform/render/draw_list.h"

namespace kovalt {

// What the house style forbids on a shown screen, found from what is drawn:
//   overflow    a text that does not fit its box even at its smallest size
//   small       a usable control under 120 canvas pixels in either direction
//   contrast    a text below 4.5:1 against what is drawn behind its middle
//   no-picture  a picture slot (an image kept to its aspect, or a white one)
//               that shows no picture
//   covered     a usable control whose middle lies under another control or
//               an opaque panel (a prompt's cover, which takes every tap on
//               purpose, does not count)
// Texts of controls that cannot be used are not held to the contrast.
struct AuditFinding {
    std::string kind;
    std::string path;
    std::string detail;
};

struct AuditReport {
    std::vector<AuditFinding> findings;
    // Every kind, with 0 where nothing was found.
    std::map<std::string, int> Counts() const;
};

inline const std::vector<std::string>& AuditKinds() {
    static const std::vector<std::string> kinds{"overflow", "small", "contrast", "no-picture", "covered"};
    return kinds;
}

AuditReport AuditScreen(const DrawList& drawn, const LabelFits& fits);

}  // namespace kovalt
