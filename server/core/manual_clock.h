#pragma once

#include "server/core/clock.h"

#include <atomic>

namespace kovalt::server {

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startMs) : now_(startMs) {}

    std::int64_t nowMs() const override { return now_.load(); }
    void advance(std::int64_t ms) { now_ += ms; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::atomic<std::int64_t> now_;
};

}  // namespace kovalt::server
