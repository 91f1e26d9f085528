/*
 * Builds repeatable noise from a hash of integer lattice corners. At blends the eight corners
 * around a point, and Fractal sums At over ever finer, lighter octaves.
 */
#include "tools/kovalt-assets/ball/solid_noise.h"

#include <cmath>

namespace kovalt::assets {

namespace {

// First and second derivatives are zero at 0 and 1, so the blend shows no crease where lattice
// cells meet.
double Smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

double SolidNoise::Lattice(int x, int y, int z) const {
    // Unsigned arithmetic makes negative coordinates and overflow wrap in a defined way.
    std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^
                      (static_cast<std::uint32_t>(y) * 0xd8163841u) ^ (static_cast<std::uint32_t>(z) * 0xcb1ab31fu);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // Maps hash 0 to -1 and the largest hash, 4294967295, to 1.
    return h / 2147483647.5 - 1.0;
}

double SolidNoise::At(const Vec3& p) const {
    // Floor, not truncation, keeps fractions in range below zero: -0.25 gives cell -1 and fraction
    // 0.75.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy), z = static_cast<int>(fz);
    const double tx = Smooth(p.x - fx), ty = Smooth(p.y - fy), tz = Smooth(p.z - fz);
    const auto plane = [&](int k) {
        return Lerp(Lerp(Lattice(x, y, k), Lattice(x + 1, y, k), tx),
                    Lerp(Lattice(x, y + 1, k), Lattice(x + 1, y + 1, k), tx), ty);
    };
    return Lerp(plane(z), plane(z + 1), tz);
}

double SolidNoise::Fractal(const Vec3& p, int octaves) const {
    double sum = 0, weight = 1, total = 0, scale = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted and turned off the lattice, so no grid lines up.
        const Vec3 q{p.x * scale + 0.37 * i, p.y * scale - 0.61 * i, p.z * scale + 0.23 * i};
        sum += weight * At({0.8 * q.x + 0.6 * q.z, q.y, -0.6 * q.x + 0.8 * q.z});
        total += weight;
        weight *= 0.5;
        scale *= 2.03;
    }
    // Dividing by the summed weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
    // At least one octave is needed, or this is 0 / 0.
    return sum / total;
}

}  // namespace kovalt::assets
