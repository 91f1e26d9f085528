#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// Holds the baseball and the softball answer buttons and shows the set of the
// signed-in player's ball type.
class PitchTypeManager : public ComponentOf<PitchTypeManager> {
public:
    Ref<SceneObject> baseballButtons;
    Ref<SceneObject> softballButtons;

    // Baseball or softball set by the player's ball type; any other type changes nothing.
    void ShowButtons();
    void HideButtons();
};

}  // namespace kovalt
