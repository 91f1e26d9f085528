#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// One power in the super power panel: its count and its selection mark. The
// scene puts a Button beside it, which the panel binds while it is open.
class SuperPowerButton : public ComponentOf<SuperPowerButton> {
public:
    Power SuperPower = Power::Unassigned;
    Ref<Text> powerCount;
    Ref<SceneObject> selectedImage;

    void DisplayPowerCount();
    void DisplaySelected();
    void DisplayDeselected();

    void RemapReferences(const CloneMap& map) override {
        map.Remap(powerCount);
        map.Remap(selectedImage);
    }
};

}  // namespace kovalt
