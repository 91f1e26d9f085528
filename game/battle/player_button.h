#pragma once

#include <cstdint>
#include <string>

#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// The add-friend prompt behind a baller picture of the battle scoreboard: a
// tap on the picture opens it for that player, ADD FRIEND asks the service
// once, and the answer fades in the status line as the prompt closes.
class PlayerButton : public ComponentOf<PlayerButton> {
public:
    Ref<SceneObject> FriendModal;
    // Full-screen, behind the prompt: a tap outside it closes it.
    Ref<Button> CloseModalPanel;
    Ref<Button> AddFriendButton;
    Ref<Text> StatusText;
    // An add request is running.
    bool onCooldown = false;

    // No prompt for a player who cannot be a friend: a random opponent not
    // yet known (-1), or the player's own number.
    void DisplayFriendModal(std::int32_t userId);
    void TryAddFriend(const std::string& userId);
    void DisplaySuccess();
    void DisplayFailure();
    void ClearModal();
    Routine ShowStatusText(std::string text);

    void OnDeactivate() override;
    void RemapReferences(const CloneMap& map) override {
        map.Remap(FriendModal);
        map.Remap(CloseModalPanel);
        map.Remap(AddFriendButton);
        map.Remap(StatusText);
    }

private:
    ControlBindings bindings_;
};

}  // namespace kovalt
