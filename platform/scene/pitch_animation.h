#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/sprite.h"

namespace kovalt {

// An animation controller for the ball: frames of one full loop of the spinning ball,
// played at frameRate frames a second while it is set on a PitchAnimator.
struct PitchAnimation {
    std::string name;
    float frameRate = 30.0f;
    std::vector<SpriteRef> frames;
};

using PitchAnimationRef = std::shared_ptr<const PitchAnimation>;
using PitchAnimationHandle = std::weak_ptr<const PitchAnimation>;

}  // namespace kovalt
