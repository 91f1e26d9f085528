#pragma once

#include "game/core/vocabulary.h"
#include "platform/base/event.h"

namespace kovalt {

// A pitch chosen from a menu of pitch buttons.
class PitchSelectedEventArgs : public EventArgs {
public:
    explicit PitchSelectedEventArgs(kovalt::PitchKey key) : PitchKey(key) {}
    kovalt::PitchKey PitchKey;
};

}  // namespace kovalt
