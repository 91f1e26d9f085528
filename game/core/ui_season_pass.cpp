/*
 * Looks up pictures by name in the open SeasonPass package.
 */
#include "game/core/ui_season_pass.h"

namespace kovalt {

SpriteHandle UI::SeasonPass::GetSprite(std::string_view spriteID) {
    return UI::GetSprite(BundleID::SeasonPass, spriteID);
}

}  // namespace kovalt
