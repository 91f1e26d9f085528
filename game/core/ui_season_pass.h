#pragma once

#include <string_view>

#include "game/core/ui.h"

namespace kovalt {

// Pictures of the SeasonPass package by name ("tier-unlocked", "tier-locked", "icon-1" to "icon-10", "icon-hit",
// "icon-win").
class UI::SeasonPass {
public:
    static SpriteHandle GetSprite(std::string_view spriteID);
};

}  // namespace kovalt
