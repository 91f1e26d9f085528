/*
 * Measures the seconds since the previous call, held between 0.1 ms and MAX_FRAME; the first call
 * reports FIRST_FRAME.
 */
#include "platform/sdl/monotonic_frame_clock.h"

#include <algorithm>

namespace kovalt {

float MonotonicFrameClock::Tick() {
    auto now = std::chrono::steady_clock::now();
    float dt = FIRST_FRAME;
    if (last_) dt = std::chrono::duration<float>(now - *last_).count();
    last_ = now;
    return std::clamp(dt, 1e-4f, MAX_FRAME);
}

}  // namespace kovalt
