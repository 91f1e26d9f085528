#pragma once

#include <string_view>

#include "game/core/ui.h"

namespace kovalt {

// Pictures of the Stats package by name ("button-hitleaders", "button-winleaders" and their "-selected" forms).
class UI::Stats {
public:
    static SpriteHandle GetSprite(std::string_view spriteID);
};

}  // namespace kovalt
