/*
 * Draws uniform integers and floats from one engine, so both kinds of draw advance the same
 * sequence.
 */
#include "platform/random/random.h"

#include <chrono>

namespace kovalt {

Random::Random()
    : engine(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Reversed bounds only make the difference negative: from 5 to 2, a draw of 0.5 gives 3.5.
    return minInclusive + (maxInclusive - minInclusive) * std::generate_canonical<float, 24>(engine);
}

}  // namespace kovalt
