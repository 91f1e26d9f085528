#pragma once

#include "platform/base/event.h"

namespace kovalt {

class CareerProfile;

// Made anew for each raise; the profile outlives the raise.
struct CareerProfileUpdatedEventArgs : EventArgs {
    explicit CareerProfileUpdatedEventArgs(kovalt::CareerProfile& profile) : CareerProfile(profile) {}
    kovalt::CareerProfile& CareerProfile;
};

}  // namespace kovalt
