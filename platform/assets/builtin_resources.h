#pragma once

#include <string_view>

#include "platform/scene/pitch_animation.h"
#include "platform/scene/sprite.h"

namespace kovalt {

// The application's own resources, found by path ("Animations/Baseball/BB2Seam").
// They ship as the package "resources" in the data directory, opened on the first
// lookup and kept for the whole run. A missing or broken resource package is
// logged as an error and every lookup then finds nothing.
class BuiltinResources {
public:
    static PitchAnimationHandle GetAnimation(std::string_view path);
    static SpriteHandle GetSprite(std::string_view path);
    // Drops the package and everything taken from it; the next lookup reopens it.
    static void Close();
};

}  // namespace kovalt
