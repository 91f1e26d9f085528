/*
 * Opens the overlays that sit above the other views. The start-up prompts depend on two integer
 * flags in the device settings, while an instruction is picked by the player's active game and
 * paired with a close button. Prompts and instructions go through KovaltMobile::OpenPrompt, which
 * ties them to the screen shown at that moment; a reward goes straight to its display.
 */
#include "game/shell/modal_view.h"

#include "game/shell/device_settings.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/player_profile.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

void ModalView::DisplayPopups() {
    SettingsStore& settings = DeviceSettings();
    if (!settings.HasKey(ageSubmittedKey)) settings.SetInt(ageSubmittedKey, 0);
    if (!settings.HasKey(emailSubmittedKey)) settings.SetInt(emailSubmittedKey, 0);
    // A stored 0 means still due, so the prompt returns on each call until the flag holds another
    // value.
    if (settings.GetInt(emailSubmittedKey) == 0)
        if (auto* popup = emailPopup.Get()) KovaltMobile::OpenPrompt(*popup);
    if (settings.GetInt(ageSubmittedKey) == 0)
        if (auto* popup = agePopup.Get()) KovaltMobile::OpenPrompt(*popup);
}

void ModalView::CloseInstruction() {
    instructionBindings_.Clear();
    if (auto* shown = instructionsManager.Get()) shown->CloseInstructions();
    if (auto* button = closeModalButton.Get()) button->Owner().SetActive(false);
}

void ModalView::OnDeactivate() { instructionBindings_.Clear(); }

void ModalView::ShowReward(const std::string& ballerId) {
    if (auto* reward = rewardView.Get()) reward->DisplayRewards(ballerId);
}

void ModalView::ShowInstruction(const std::string& instructionToLaod) {
    auto* button = closeModalButton.Get();
    auto* instructions = instructionsManager.Get();
    if (!button || !instructions) return;
    // Clearing before binding keeps repeated calls from stacking listeners on the close button.
    instructionBindings_.Clear();
    instructionBindings_.Bind(closeModalButton, [this] { CloseInstruction(); });
    auto profile = PlayerProfile::Instance();
    BallType game = profile ? profile->ActiveGameType : BallType::Unassigned;
    if (game == BallType::Baseball)
        instructions->LoadBaseballInstruction(instructionToLaod);
    else if (game == BallType::Softball)
        instructions->LoadSoftballInstruction(instructionToLaod);
    // The panel is opened only if it is active by now; a missing profile counts as Unassigned and
    // loads neither set.
    if (auto* panel = instructions->instructionPanel.Get(); panel && panel->ActiveSelf())
        KovaltMobile::OpenPrompt(*panel);
    KovaltMobile::OpenPrompt(button->Owner());
}

}  // namespace kovalt
