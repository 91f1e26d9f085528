/*
 * Copies each player profile update into the profile button and the seed label. The controller
 * calls StrapComponent while it wakes, which is where the subscription starts. A missing control
 * is skipped without holding back the others.
 */
#include "game/shell/hud_manager.h"

#include <string>

#include "platform/scene/scene_object.h"

namespace kovalt {

void HudManager::StrapComponent() {
    profileSubscription_ = PlayerProfile::OnProfileUpdated().Subscribe(
        [hud = Ref<HudManager>(this)](PlayerProfile& sender, const PlayerProfileUpdatedEventArgs& e) {
            if (auto* self = hud.Get()) self->ProfileUpdated(sender, e);
        });
}

void HudManager::ProfileUpdated(PlayerProfile&, const PlayerProfileUpdatedEventArgs& e) {
    if (auto* button = userProfileButton.Get()) {
        if (auto* avatar = button->Owner().GetComponent<Image>(); avatar && pictures)
            avatar->SetSprite(pictures->Get256(e.PlayerProfile.SelectedBallerId));
        if (auto* label = button->Owner().GetComponentInChildren<Text>(true)) label->text = e.PlayerProfile.DisplayName;
    }
    if (auto* seeds = seedDisplay.Get()) seeds->text = std::to_string(e.PlayerProfile.SeedCount);
}

}  // namespace kovalt
