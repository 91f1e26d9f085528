/*
 * Converts between directions and cube face coordinates; the two functions must agree face by
 * face, since a map is filled through one and sampled through the other.
 */
#include "tools/kovalt-assets/ball/cube_map.h"

#include <cmath>

namespace kovalt::assets {

Vec3 CubeFaceDirection(int face, double u, double v) {
    switch (face) {
        case 0: return {1, v, -u};
        case 1: return {-1, v, u};
        case 2: return {u, 1, -v};
        case 3: return {u, -1, v};
        case 4: return {u, v, 1};
        default: return {-u, v, -1};
    }
}

void CubeFaceCoordinates(const Vec3& d, int& face, double& u, double& v) {
    const double ax = std::abs(d.x), ay = std::abs(d.y), az = std::abs(d.z);
    // The largest component picks the face, ties going to x, then y: (0.2, -0.5, 0.1) gives face
    // 3, u 0.4, v 0.2.
    if (ax >= ay && ax >= az) {
        face = d.x > 0 ? 0 : 1;
        u = (d.x > 0 ? -d.z : d.z) / ax;
        v = d.y / ax;
    } else if (ay >= az) {
        face = d.y > 0 ? 2 : 3;
        u = d.x / ay;
        v = (d.y > 0 ? -d.z : d.z) / ay;
    } else {
        face = d.z > 0 ? 4 : 5;
        u = (d.z > 0 ? d.x : -d.x) / az;
        v = d.y / az;
    }
}

}  // namespace kovalt::assets
