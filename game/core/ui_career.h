#pragma once

#include <string>

#include "game/core/ui.h"

namespace kovalt {

// The career window's level backgrounds, from the Career package.
class UI::Career {
public:
    // For the signed-in player's ball type (no profile counts as not baseball).
    static SpriteHandle GetBackground(BattingLevel level);
    // Baseball takes the first name of the table, every other ball type the second;
    // a level outside LittleLeague..Majors is a NotImplementedError.
    static std::string BackgroundName(BallType ballType, BattingLevel level);
};

}  // namespace kovalt
