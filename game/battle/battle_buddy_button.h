#pragma once

#include <cstdint>
#include <string>

#include "game/webservice/friend_catalog.h"
#include "platform/scene/button.h"

namespace kovalt {

// A button that carries a player of a battle. No flow fills it yet.
class BattleBuddyButton : public ComponentOf<BattleBuddyButton, Button> {
public:
    std::int32_t BattleId = -1;
    std::string UserName;
    std::int32_t UserId = -1;
    std::string BallerId;

    // Takes the player from the profile; BattleId stays.
    void InitializeButton(const FriendCatalog::DisplayProfile& displayProfile) {
        UserId = displayProfile.Id;
        UserName = displayProfile.DisplayName;
        BallerId = displayProfile.SelectedBallerId;
    }
};

}  // namespace kovalt
