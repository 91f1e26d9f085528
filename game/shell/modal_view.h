#pragma once

#include <string>

#include "game/shell/instructions_manager.h"
#include "game/shell/reward_display.h"
#include "game/shell/shell_collaborators.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

#include "platform/scene/control_bindings.h"

namespace kovalt {

// The host of the prompts over the other views: decides at each launch which
// start-up prompts (age, e-mail) are still due, and shows the reward and
// instruction overlays.
class ModalView : public ComponentOf<ModalView>, public PopupSequence {
public:
    Ref<Button> closeModalButton;
    Ref<RewardDisplay> rewardView;
    Ref<InstructionsManager> instructionsManager;
    Ref<SceneObject> agePopup;
    Ref<SceneObject> emailPopup;
    std::string ageSubmittedKey = "agesubmitted";
    std::string emailSubmittedKey = "emailsubmitted";

    void DisplayPopups() override;
    void ShowReward(const std::string& ballerId);
    void ShowInstruction(const std::string& instructionToLaod);

    void OnDeactivate() override;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(closeModalButton);
        map.Remap(rewardView);
        map.Remap(instructionsManager);
        map.Remap(agePopup);
        map.Remap(emailPopup);
    }

private:
    void CloseInstruction();

    ControlBindings instructionBindings_;
};

}  // namespace kovalt
