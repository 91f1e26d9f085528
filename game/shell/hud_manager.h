#pragma once

#include "game/core/picture_source.h"
#include "game/shell/profile_strappable.h"
#include "game/webservice/player_profile.h"
#include "platform/base/event.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// The heads-up display over the tabs: the player's baller and name on the
// profile button, and the seed count. It follows every profile update for the
// whole run, from start-up on.
class HudManager : public ComponentOf<HudManager>, public IProfileStrappable {
public:
    Ref<Button> userProfileButton;
    Ref<Text> seedDisplay;
    // Set by the scene.
    PictureSource* pictures = nullptr;

    void StrapComponent() override;
    void ProfileUpdated(PlayerProfile& sender, const PlayerProfileUpdatedEventArgs& e);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(userProfileButton);
        map.Remap(seedDisplay);
    }

private:
    Subscription profileSubscription_;
};

}  // namespace kovalt
