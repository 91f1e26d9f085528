/*
 * Drives the settings window, with state spread over the device's settings store, the shared
 * PlayerProfile and the KovaltMobile controller. Activation loads the sound switches from the
 * store, binds the buttons and redraws the game buttons; deactivation undoes the bindings and
 * closes the friends list. The player's card is filled separately, by a profile subscription set
 * up in StrapComponent. Logout empties the store and drops the profile and career records before
 * it returns to the login view.
 */
#include "game/login/settings_mode.h"

#include "game/shell/device_settings.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/db_helper.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/settings/bool_text.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {

// The stored form of both sound switches, which ShowStoredSwitch later hands to ParseBoolText.
const char* BoolText(bool value) { return value ? "True" : "False"; }

// Sets the toggle without notifying, so showing a stored value does not count as the player
// flipping the switch. A missing key or unreadable text leaves the toggle in the state it already
// had.
void ShowStoredSwitch(SettingsStore& settings, const std::string& key, Toggle* toggle) {
    if (!toggle || !settings.HasKey(key)) return;
    if (auto value = ParseBoolText(settings.GetString(key)))
        toggle->SetIsOnWithoutNotify(*value);
    else
        log::Warning("Ignoring stored sound switch {} that is not true or false", key);
}
}  // namespace

void SettingsMode::StrapComponent() {
    profileSubscription_ = PlayerProfile::OnProfileUpdated().Subscribe(
        [window = Ref<SettingsMode>(this)](PlayerProfile& sender, const PlayerProfileUpdatedEventArgs& e) {
            if (auto* self = window.Get()) self->ProfileUpdated(sender, e);
        });
}

void SettingsMode::OnActivate() {
    ModeWindow::OnActivate();
    SettingsStore& settings = DeviceSettings();
    ShowStoredSwitch(settings, sfxKey, sfxToggle.Get());
    ShowStoredSwitch(settings, backgroundKey, backgroundToggle.Get());

    bindings_.Bind(backButton, [] {
        if (auto* controller = KovaltMobile::Instance()) controller->LaunchNavigationView(false);
    });
    if (auto* game = baseballButton.Get()) bindings_.Bind(game->button, [this] { ChooseGame(BallType::Baseball); });
    if (auto* game = softballButton.Get()) bindings_.Bind(game->button, [this] { ChooseGame(BallType::Softball); });

    // Initialized before the friends button is bound, since a press on that button goes straight
    // to PopulateFriendDisplays.
    if (auto* list = friendsList.Get()) list->Initialize();
    bindings_.Bind(friendsButton, [this] {
        if (auto* list = friendsList.Get()) list->PopulateFriendDisplays();
        ShowFriendsList(true);
    });
    bindings_.Bind(friendsCloseButton, [this] { ShowFriendsList(false); });

    if (auto* controller = KovaltMobile::Instance()) controller->PlayAmbientIfSilent();
    UpdateGameButtons();
}

void SettingsMode::ShowFriendsList(bool shown) {
    if (auto* list = friendsList.Get()) list->Owner().SetActive(shown);
    if (auto* close = friendsCloseButton.Get()) close->Owner().SetActive(shown);
}

void SettingsMode::OnDeactivate() {
    bindings_.Clear();
    // Closes the list together with the window, so it is not still open when the window next
    // shows.
    ShowFriendsList(false);
    ModeWindow::OnDeactivate();
}

void SettingsMode::ChooseGame(BallType target) {
    auto profile = PlayerProfile::Instance();
    // Pressing the game already being played stops here and causes no career reload.
    if (!profile || profile->ActiveGameType == target) return;
    if (auto* controller = KovaltMobile::Instance()) controller->SetBallType(target);
    // The buttons read ActiveGameType back from the profile, so they are redrawn after
    // SetBallType.
    UpdateGameButtons();
    StartRoutine(*this, DBHelper::GetCareerProfile(nullptr));
}

void SettingsMode::UpdateGameButtons() {
    if (auto* game = baseballButton.Get()) game->UpdateButtonState();
    if (auto* game = softballButton.Get()) game->UpdateButtonState();
}

// Fills the card from the profile carried by the event. The game buttons are not redrawn here;
// OnActivate and ChooseGame do that.
void SettingsMode::ProfileUpdated(PlayerProfile&, const PlayerProfileUpdatedEventArgs& e) {
    if (auto* picture = baller.Get(); picture && pictures)
        picture->SetSprite(pictures->Get256(e.PlayerProfile.SelectedBallerId));
    if (auto* name = displayName.Get()) name->text = e.PlayerProfile.DisplayName;
    if (auto* id = userId.Get()) id->text = std::to_string(e.PlayerProfile.Id);
}

void SettingsMode::ShowIDCard() {
    if (auto* controller = KovaltMobile::Instance())
        if (auto* card = controller->IDCard.Get()) card->DisplayInfo();
}

void SettingsMode::GoToLockerRoom() {
    auto* controller = KovaltMobile::Instance();
    // Checked before Close, so without a controller the window stays open.
    if (!controller) return;
    Close();
    controller->SwitchView(ViewId::Navigation);
    controller->FocusTab(TabId::LockerRoom);
}

void SettingsMode::Close() {
    // Closed through the controller, so that it forgets the open mode and the
    // settings button opens the window again afterwards.
    auto* controller = KovaltMobile::Instance();
    // When the controller's active mode is another one, its focus is left alone and just this
    // window's object is switched off.
    if (controller && controller->activeMode == viewId)
        controller->SetFocus(ModeId::Unassigned);
    else
        Owner().SetActive(false);
}

// The whole settings store is erased, not just the credentials, so the saved sound switches go
// too.
void SettingsMode::Logout() {
    auto* controller = KovaltMobile::Instance();
    Close();
    // The player's unsent training goes with their credentials, before they are erased.
    if (auto* training = trainingSync.Get()) training->SendThenErase();
    // Nothing of this player stays: not on the device, not in the records, not
    // on a screen (the next player chooses baller and game afresh).
    DeviceSettings().DeleteAll();
    PlayerProfile::SetInstance(nullptr);
    CareerProfile::SetInstance(nullptr);
    // Comes last because LoginView signs in by itself on activation whenever it finds a stored
    // login key.
    if (controller) controller->ReturnToLogin();
}

void SettingsMode::ToggleSFX(bool value) {
    auto* controller = KovaltMobile::Instance();
    if (controller) controller->SFXEnabled = value;
    // Saved even without a controller; in that case only the running sound stays as it is.
    DeviceSettings().SetString(sfxKey, BoolText(value));
    // The switch says "on" and the source wants "muted", hence the negation: true gives
    // SetMute(false).
    if (controller) controller->AudioSource.SetMute(!value);
}

void SettingsMode::ToggleBackgroundSound(bool value) {
    auto* controller = KovaltMobile::Instance();
    if (controller) controller->BackgroundSoundEnabled = value;
    DeviceSettings().SetString(backgroundKey, BoolText(value));
    if (controller) controller->BackgroundSource.SetMute(!value);
}

}  // namespace kovalt
