#include "game/shell/modal_view.h"

#include "game/shell/device_settings.h"
#include "game/webservice/player_profile.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

void ModalView::DisplayPopups() {
    SettingsStore& settings = DeviceSettings();
    if (!settings.HasKey(ageSubmittedKey)) settings.SetInt(ageSubmittedKey, 0);
    if (!settings.HasKey(emailSubmittedKey)) settings.SetInt(emailSubmittedKey, 0);
    if (settings.GetInt(emailSubmittedKey) == 0)
        if (auto* popup = emailPopup.Get()) popup->SetActive(true);
    if (settings.GetInt(ageSubmittedKey) == 0)
        if (auto* popup = agePopup.Get()) popup->SetActive(true);
}

void ModalView::ShowReward(const std::string& ballerId) {
    if (auto* reward = rewardView.Get()) reward->DisplayRewards(ballerId);
}

void ModalView::ShowInstruction(const std::string& instructionToLaod) {
    auto* button = closeModalButton.Get();
    auto* instructions = instructionsManager.Get();
    if (!button || !instructions) return;
    button->onClick.AddListener([close = Ref<Button>(button), manager = Ref<InstructionsManager>(instructions)] {
        if (auto* shown = manager.Get()) shown->CloseInstructions();
        if (auto* self = close.Get()) {
            self->onClick.RemoveAllListeners();
            self->Owner().SetActive(false);
        }
    });
    auto profile = PlayerProfile::Instance();
    BallType game = profile ? profile->ActiveGameType : BallType::Unassigned;
    if (game == BallType::Baseball)
        instructions->LoadBaseballInstruction(instructionToLaod);
    else if (game == BallType::Softball)
        instructions->LoadSoftballInstruction(instructionToLaod);
    button->Owner().SetActive(true);
}

}  // namespace kovalt
