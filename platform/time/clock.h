#pragma once

#include <chrono>

#include "platform/time/calendar.h"

namespace kovalt {

// Where the game reads the current time; tests hand in a SettableClock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual TimePoint UtcNow() const = 0;

    // The same instant as wall-clock time in the device's time zone.
    LocalTimePoint LocalNow() const { return ToLocalTime(UtcNow()); }
};

}  // namespace kovalt
