#pragma once

#include "platform/base/event.h"

namespace kovalt {

class PlayerProfile;

// Made anew for each raise; the profile outlives the raise.
struct PlayerProfileUpdatedEventArgs : EventArgs {
    explicit PlayerProfileUpdatedEventArgs(kovalt::PlayerProfile& profile) : PlayerProfile(profile) {}
    kovalt::PlayerProfile& PlayerProfile;
};

}  // namespace kovalt
