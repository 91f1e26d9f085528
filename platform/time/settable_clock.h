#pragma once

#include "platform/time/clock.h"

namespace kovalt {

// A clock that stands still until told otherwise, for tests.
class SettableClock final : public Clock {
public:
    explicit SettableClock(TimePoint start = {}) : now(start) {}

    TimePoint UtcNow() const override { return now; }

    void Set(TimePoint instant) { now = instant; }
    void Advance(TimePoint::duration span) { now += span; }

private:
    TimePoint now;
};

}  // namespace kovalt
