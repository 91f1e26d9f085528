#pragma once

#include "game/core/ui_pvp.h"

namespace kovalt {

// A picture of the battle's package, or none while that package is closed
// (the composer still works, it only shows no icons).
template <typename Lookup>
SpriteHandle PvpPicture(Lookup&& lookup) {
    return UI::IsLoaded(BundleID::BattlePitch) ? lookup() : SpriteHandle{};
}

}  // namespace kovalt
