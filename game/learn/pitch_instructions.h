#pragma once

#include "game/core/vocabulary.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The battle's instruction overlay, for the pitching and for the hitting
// player of either ball type. One tap on the clear button closes it.
class PitchInstructions : public ComponentOf<PitchInstructions> {
public:
    Ref<Button> ClearModalButton;
    Ref<SceneObject> pitcherInstructionsBB;
    Ref<SceneObject> pitcherInstructionsSB;
    Ref<SceneObject> hitterInstructionsBB;
    Ref<SceneObject> hitterInstructionsSB;

    // Baseball shows the baseball overlay, any other ball type the softball one.
    void DisplayPitchInstructions(BallType ballType);
    void DisplayHitterInstructions(BallType ballType);
    void HideInstructions();
    // Binds one tap of the clear button; that tap unbinds it and closes the overlay.
    void ActivateScreen();

private:
    void Display(const Ref<SceneObject>& shown);

    ControlBindings clearBinding_;
};

}  // namespace kovalt
