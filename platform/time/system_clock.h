/*
 * Gives users of Clock the real time instead of a set one.
 */
#pragma once

#include "platform/time/clock.h"

namespace kovalt {

class SystemClock final : public Clock {
public:
    TimePoint UtcNow() const override;
};

}  // namespace kovalt
