/*
 * Looks up pictures by name in the open Challenges package.
 */
#include "game/core/ui_challenges.h"

namespace kovalt {

SpriteHandle UI::Challenges::GetSprite(std::string_view spriteID) {
    return UI::GetSprite(BundleID::Challenges, spriteID);
}

}  // namespace kovalt
