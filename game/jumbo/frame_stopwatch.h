#pragma once

#include "platform/scene/frame_clock.h"

namespace kovalt::jumbo {

// Frame time since a start, counting the frame it started in, read from the
// scene's clock. A routine started from a key handler first resumes in the
// same frame, one started by another routine only in the next; measured this
// way both reach a threshold on the same frame, so the countdown and the
// spawner that waits for it agree to the frame.
class FrameStopwatch {
public:
    static constexpr double EPSILON = 1e-6;

    explicit FrameStopwatch(const FrameClock& clock) : clock_(&clock), from_(clock.time - clock.deltaTime) {}

    double Elapsed() const { return clock_->time - from_; }
    bool Reached(double seconds) const { return Elapsed() + EPSILON >= seconds; }

private:
    const FrameClock* clock_;
    double from_;
};

}  // namespace kovalt::jumbo
