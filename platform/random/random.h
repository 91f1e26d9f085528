#pragma once

#include <cstdint>
#include <random>

namespace kovalt {

// Uniform pseudo-random numbers. Seeded from the clock unless a test gives a
// seed, in which case the sequence repeats exactly.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed) : engine(seed) {}

    // An empty range (maxExclusive <= minInclusive) gives minInclusive.
    int Range(int minInclusive, int maxExclusive);

    // Between the two bounds, in either order, both included.
    float Range(float minInclusive, float maxInclusive);

private:
    std::mt19937_64 engine;
};

}  // namespace kovalt
