/*
 * Chooses the career background for a level by building its picture name from level and ball type,
 * then fetching it from the Career package, which must be open.
 */
#include "game/core/ui_career.h"

#include "game/core/active_ball_type.h"
#include "game/core/enum_names.h"
#include "platform/base/errors.h"

namespace kovalt {

// The trailing underscore on both minors names and on softball majors, but not on baseball majors,
// is part of the picture's name. UI::PVP::GetBackground reaches the same three by adding "_" to
// its ids.
std::string UI::Career::BackgroundName(BallType ballType, BattingLevel level) {
    const bool baseball = ballType == BallType::Baseball;
    switch (level) {
        case BattingLevel::LittleLeague: return baseball ? "background-littleleague-bb" : "background-littleleague-sb";
        case BattingLevel::HighSchool: return baseball ? "background-highschool-bb" : "background-highschool-sb";
        case BattingLevel::College: return baseball ? "background-college-bb" : "background-college-sb";
        case BattingLevel::Minors: return baseball ? "background-minors-bb_" : "background-minors-sb_";
        case BattingLevel::Majors: return baseball ? "background-majors-bb" : "background-majors-sb_";
    }
    // Reached only by a number cast to BattingLevel that matches no enumerator.
    throw NotImplementedError("GetBackground not implemented for: " + EnumName(level));
}

SpriteHandle UI::Career::GetBackground(BattingLevel level) {
    return UI::GetSprite(BundleID::Career, BackgroundName(ActiveBallType(), level));
}

}  // namespace kovalt
