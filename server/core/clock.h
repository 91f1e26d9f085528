#pragma once

#include <chrono>
#include <cstdint>

namespace kovalt::server {

// Milliseconds since the Unix epoch. The game's timing rules read the time only through this, so
// tests step a manual clock instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace kovalt::server
