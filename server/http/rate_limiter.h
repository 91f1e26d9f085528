#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kovalt::server {

// A token bucket per client address: `perSecond` tokens a second, up to `burst`. A rate of 0 allows all.
class RateLimiter {
public:
    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

    bool allow(std::string_view address, std::int64_t nowMs);

private:
    struct Bucket {
        double tokens;
        std::int64_t updatedMs;
    };
    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace kovalt::server
