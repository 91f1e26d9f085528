/*
 * Looks up pictures by name in the open Stats package.
 */
#include "game/core/ui_stats.h"

namespace kovalt {

SpriteHandle UI::Stats::GetSprite(std::string_view spriteID) { return UI::GetSprite(BundleID::Stats, spriteID); }

}  // namespace kovalt
