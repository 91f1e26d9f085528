/*
 * Reads the current time from the standard library's system clock.
 */
#include "platform/time/system_clock.h"

namespace kovalt {

TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

}  // namespace kovalt
