#pragma once

#include <cstdint>

#include "tools/kovalt-assets/core/vec3.h"

namespace kovalt::assets {

// Smooth value noise in space, about -1 to 1, the same for the same seed on
// every machine: the grain of leather and felt is sampled from it on the sphere,
// so it has no seam where cube faces meet.
class SolidNoise {
public:
    explicit SolidNoise(std::uint32_t seed) : seed_(seed) {}

    double At(const Vec3& p) const;
    // Octaves of halving size and weight, normalised to about -1 to 1.
    double Fractal(const Vec3& p, int octaves) const;

private:
    double Lattice(int x, int y, int z) const;

    std::uint32_t seed_;
};

}  // namespace kovalt::assets
