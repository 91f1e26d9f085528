#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The panel of the player's career statistics in the statistics tab.
class StatsDisplay : public ComponentOf<StatsDisplay> {
public:
    void DisplayPlayerStats() { Owner().SetActive(true); }
    void HidePlayerStats() { Owner().SetActive(false); }
};

}  // namespace kovalt
