#pragma once

#include <vector>

#include "tools/kovalt-assets/core/vec3.h"

namespace kovalt::assets {

// The seam of a baseball or softball on the unit sphere: the two-lobe
// "tennis-ball" curve x = a cos t + b cos 3t, y = a sin t - b sin 3t,
// z = 2 sqrt(ab) sin 2t, scaled by 1 / (a + b). With b / a = 0.43 the narrow
// waists of the two cover pieces sit on the +z and -z poles, so z is the
// four-seam spin axis, (1, 1, 0) a two-seam axis, and x runs through the seam.
class SeamCurve {
public:
    explicit SeamCurve(double ratio = 0.43, int samples = 4096);

    struct Nearest {
        double arc = 0;     // arc length along the seam of the nearest point
        double offset = 0;  // signed distance across the seam (radians on the sphere)
    };

    // The nearest seam point to a unit direction, when it lies within reach (radians).
    bool Find(const Vec3& direction, double reach, Nearest& out) const;

    double Length() const { return length_; }
    Vec3 PointAt(double t) const;

private:
    double a_, b_;
    std::vector<Vec3> points_;
    std::vector<Vec3> sideNormals_;
    std::vector<double> arcs_;
    double length_ = 0;
    int coarseStep_ = 32;
};

}  // namespace kovalt::assets
