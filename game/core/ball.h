#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// Shows the ball model of the player's game: one of two scene objects.
class Ball : public ComponentOf<Ball> {
public:
    Ref<SceneObject> baseball;
    Ref<SceneObject> softball;

    // Softball shows softball and hides baseball, Baseball the reverse; any other
    // value changes nothing.
    void HydrateBall(BallType ballType);

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace kovalt
