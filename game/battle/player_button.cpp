/*
 * Runs the add-friend prompt: opening it binds its two buttons to one player, and closing it
 * unbinds them. TryAddFriend sets onCooldown when a request starts, and further taps do nothing
 * until it is released. Success is shown only after a second request, GetFriendInfo, has called
 * back, while a failure is shown at once.
 */
#include "game/battle/player_button.h"

#include "game/battle/friend_add.h"
#include "game/battle/status_fade.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/scene.h"

namespace kovalt {

void PlayerButton::DisplayFriendModal(std::int32_t userId) {
    auto profile = PlayerProfile::Instance();
    // Without a profile the prompt still opens, and friend_add::List refuses the number later.
    if (userId <= 0 || (profile && profile->Id == userId)) return;
    if (auto* modal = FriendModal.Get()) modal->SetActive(true);
    if (auto* close = CloseModalPanel.Get()) close->Owner().SetActive(true);
    // Bindings from an earlier opening go first, so the add button acts only for the player shown
    // now.
    bindings_.Clear();
    bindings_.Bind(AddFriendButton, [this, userId] { TryAddFriend(std::to_string(userId)); });
    bindings_.Bind(CloseModalPanel, [this] { ClearModal(); });
}

void PlayerButton::TryAddFriend(const std::string& userId) {
    if (onCooldown) return;
    auto number = friend_add::ParseNumber(userId);
    // Refusals end here before the cooldown is set, because no reply would come to release it. The
    // prompt stays open and no status is shown.
    if (!number || !friend_add::List(*number)) return;
    onCooldown = true;
    Ref<PlayerButton> self(this);
    StartRoutine(*this, friend_add::Request(
                            *number,
                            [self] {
                                // Runs on either answer, before the success or failure callback,
                                // so the cooldown does not cover the GetFriendInfo request.
                                if (auto* button = self.Get()) button->onCooldown = false;
                            },
                            [self] {
                                auto* button = self.Get();
                                if (!button) return;
                                StartRoutine(*button, DBHelper::GetFriendInfo([self] {
                                    if (auto* shown = self.Get()) shown->DisplaySuccess();
                                }));
                            },
                            [self] {
                                if (auto* button = self.Get()) button->DisplayFailure();
                            }));
}

void PlayerButton::DisplaySuccess() {
    StartRoutine(*this, ShowStatusText("FRIEND ADDED"));
    ClearModal();
    onCooldown = false;
}

void PlayerButton::DisplayFailure() {
    StartRoutine(*this, ShowStatusText("FRIEND ADD FAILED"));
    ClearModal();
    onCooldown = false;
}

// OnDeactivate calls this whether or not the prompt is open, so it has to work on a closed one
// too.
void PlayerButton::ClearModal() {
    bindings_.Clear();
    if (auto* close = CloseModalPanel.Get()) close->Owner().SetActive(false);
    if (auto* modal = FriendModal.Get()) modal->SetActive(false);
}

// The routine of a running add ends with the scoreboard, so its cooldown
// cannot be released by a reply any more.
void PlayerButton::OnDeactivate() {
    ClearModal();
    onCooldown = false;
}

Routine PlayerButton::ShowStatusText(std::string text) { return FadeStatusText(StatusText, std::move(text)); }

}  // namespace kovalt
