#pragma once

#include <string>

#include "game/battle/friends_list.h"
#include "game/core/picture_source.h"
#include "game/insight/training_sync.h"
#include "game/login/ball_type_button.h"
#include "game/shell/mode_window.h"
#include "game/shell/profile_strappable.h"
#include "game/webservice/player_profile.h"
#include "platform/base/event.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"

namespace kovalt {

// The settings window: the player's card, the game switch (with a career
// reload), the two sound switches, the identity card, the locker-room
// shortcut and logout. Its card follows every profile update from start-up on.
class SettingsMode : public ComponentOf<SettingsMode, ModeWindow>, public IProfileStrappable {
public:
    Ref<Button> backButton;
    Ref<BallTypeButton> baseballButton;
    Ref<BallTypeButton> softballButton;
    Ref<Image> baller;
    Ref<Text> displayName;
    Ref<Text> userId;
    Ref<Toggle> sfxToggle;
    Ref<Toggle> backgroundToggle;
    Ref<FriendsList> friendsList;
    // Opens the friends list over the window; the dim button behind it closes it.
    Ref<Button> friendsButton;
    Ref<Button> friendsCloseButton;
    std::string sfxKey = "sfxenabled";
    std::string backgroundKey = "backgroundsoundenabled";
    // Set by the scene.
    PictureSource* pictures = nullptr;
    // Sends the player's unsent training and empties the log before the logout.
    Ref<TrainingSync> trainingSync;

    void OnActivate() override;
    void OnDeactivate() override;
    void StrapComponent() override;
    void ProfileUpdated(PlayerProfile& sender, const PlayerProfileUpdatedEventArgs& e);
    void ShowIDCard();
    void GoToLockerRoom();
    void Logout();
    void ToggleSFX(bool value);
    void ToggleBackgroundSound(bool value);
    void ShowFriendsList(bool shown);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(backButton);
        map.Remap(baseballButton);
        map.Remap(softballButton);
        map.Remap(baller);
        map.Remap(displayName);
        map.Remap(userId);
        map.Remap(sfxToggle);
        map.Remap(backgroundToggle);
        map.Remap(friendsList);
        map.Remap(friendsButton);
        map.Remap(friendsCloseButton);
    }

private:
    void Close();
    void ChooseGame(BallType target);
    void UpdateGameButtons();

    Subscription profileSubscription_;
    ControlBindings bindings_;
};

}  // namespace kovalt
