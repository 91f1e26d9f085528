/*
 * Refills a client's bucket for the time since its last request, then takes one token if there is
 * one, under a single mutex.
 */
#include "server/http/rate_limiter.h"

#include <algorithm>

namespace kovalt::server {

bool RateLimiter::allow(std::string_view address, std::int64_t nowMs) {
    if (perSecond_ <= 0) return true;
    std::lock_guard lock(mutex_);
    // Idle buckets are full again; forgetting them keeps the table small.
    if (buckets_.size() > 100000)
        std::erase_if(buckets_, [&](const auto& entry) {
            // At 10 tokens a second and a burst of 100, 10 idle seconds fill even an empty bucket,
            // so a new one is equivalent.
            return static_cast<double>(nowMs - entry.second.updatedMs) / 1000.0 * perSecond_ >= burst_;
        });
    auto [it, inserted] = buckets_.try_emplace(std::string(address), Bucket{burst_, nowMs});
    Bucket& bucket = it->second;
    bucket.tokens =
        std::min(burst_, bucket.tokens + static_cast<double>(nowMs - bucket.updatedMs) / 1000.0 * perSecond_);
    bucket.updatedMs = nowMs;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace kovalt::server
