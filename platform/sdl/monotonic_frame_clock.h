#pragma once

#include <chrono>
#include <optional>

namespace kovalt {

// Frame durations from the monotonic clock (never the wall clock, which can
// jump). A stall (a dragged window, a debugger) counts as at most MAX_FRAME,
// so a pitch does not fly its whole course in one frame.
class MonotonicFrameClock {
public:
    static constexpr float MAX_FRAME = 0.1f;
    static constexpr float FIRST_FRAME = 1.0f / 60.0f;

    // Seconds since the previous Tick.
    float Tick();

private:
    std::optional<std::chrono::steady_clock::time_point> last_;
};

}  // namespace kovalt
