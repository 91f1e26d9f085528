#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// A game button of the settings mode: shows itself selected while its ball
// type is the one the player plays.
class BallTypeButton : public ComponentOf<BallTypeButton> {
public:
    BallType ballType = BallType::Unassigned;
    Ref<SceneObject> selectedButton;
    Ref<SceneObject> deselectedButton;
    Ref<Button> button;
    Ref<Text> label;

    void UpdateButtonState();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(selectedButton);
        map.Remap(deselectedButton);
        map.Remap(button);
        map.Remap(label);
    }
};

}  // namespace kovalt
