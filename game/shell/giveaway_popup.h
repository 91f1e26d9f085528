#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kovalt {

class LinkOpener;

// The giveaway prompt; its terms page opens in the browser.
class GiveawayPopup : public ComponentOf<GiveawayPopup> {
public:
    // Set by the scene: the browser, and the terms page (an https setting).
    LinkOpener* links = nullptr;
    std::string officialRulesPage;

    void DisplayPopup();
    void OpenOfficialRules();
};

}  // namespace kovalt
