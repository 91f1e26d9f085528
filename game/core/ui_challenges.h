#pragma once

#include <string_view>

#include "game/core/ui.h"

namespace kovalt {

// Pictures of the Challenges package by name (challenges_complete).
class UI::Challenges {
public:
    static SpriteHandle GetSprite(std::string_view spriteID);
};

}  // namespace kovalt
