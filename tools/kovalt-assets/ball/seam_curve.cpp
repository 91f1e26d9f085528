/*
 * Samples a closed curve on the unit sphere once, then answers nearest-point queries from the
 * samples. The constructor fills three tables that share one index: points, arc length up to each
 * point, and side normals. Find scans the points coarsely, then finely, and interpolates between
 * samples to give a continuous arc position.
 */
#include "tools/kovalt-assets/ball/seam_curve.h"

#include <algorithm>
#include <cmath>

namespace kovalt::assets {

SeamCurve::SeamCurve(double ratio, int samples) : a_(1.0), b_(ratio) {
    points_.reserve(samples);
    for (int i = 0; i < samples; ++i) points_.push_back(PointAt(2 * M_PI * i / samples));
    arcs_.resize(samples);
    sideNormals_.resize(samples);
    double arc = 0;
    for (int i = 0; i < samples; ++i) {
        arcs_[i] = arc;
        const Vec3& p = points_[i];
        const Vec3& next = points_[(i + 1) % samples];
        const Vec3& prev = points_[(i + samples - 1) % samples];
        // Central difference, wrapping at both ends because the curve is closed. The cross product
        // below makes offsets positive on the p x tangent side, with the tangent following rising
        // t.
        const Vec3 tangent = (next - prev).Normalized();
        sideNormals_[i] = p.Cross(tangent).Normalized();
        arc += std::acos(std::clamp(p.Dot(next), -1.0, 1.0));
    }
    length_ = arc;
}

// Before scaling, the squared length is a^2 + b^2 + 2ab cos 4t + 2ab (1 - cos 4t) = (a + b)^2, so
// dividing by a + b gives a unit vector.
Vec3 SeamCurve::PointAt(double t) const {
    const double scale = 1.0 / (a_ + b_);
    return Vec3{a_ * std::cos(t) + b_ * std::cos(3 * t), a_ * std::sin(t) - b_ * std::sin(3 * t),
                2 * std::sqrt(a_ * b_) * std::sin(2 * t)} *
           scale;
}

// Leaves out untouched when it returns false. With the default curve a coarse step spans at most
// about 0.09 radians, so the 0.1 of slack in the first test cannot reject a direction within
// reach.
bool SeamCurve::Find(const Vec3& direction, double reach, Nearest& out) const {
    const int n = static_cast<int>(points_.size());
    int best = 0;
    double bestDot = -2;
    for (int i = 0; i < n; i += coarseStep_) {
        const double d = points_[i].Dot(direction);
        if (d > bestDot) {
            bestDot = d;
            best = i;
        }
    }
    // The coarse spacing is far below the gap between the seam's two halves, so the
    // nearest point lies within one coarse step of the best coarse sample.
    if (std::acos(std::clamp(bestDot, -1.0, 1.0)) > reach + 0.1) return false;
    int fine = best;
    for (int k = -coarseStep_; k <= coarseStep_; ++k) {
        const int i = (best + k + n) % n;
        const double d = points_[i].Dot(direction);
        if (d > bestDot) {
            bestDot = d;
            fine = i;
        }
    }
    const double distance = std::acos(std::clamp(bestDot, -1.0, 1.0));
    if (distance > reach) return false;
    // Refine along the segment to the better neighbour, so stitches do not step.
    const Vec3& p = points_[fine];
    const Vec3& next = points_[(fine + 1) % n];
    const Vec3 along = (next - p);
    const double segment = along.Length();
    double shift = segment > 0 ? (direction - p).Dot(along) / (segment * segment) : 0;
    shift = std::clamp(shift, -1.0, 1.0);
    // The last sample has no successor in arcs_, so its step runs to the full length, where the
    // curve closes.
    const double step = fine + 1 < n ? arcs_[fine + 1] - arcs_[fine] : length_ - arcs_[fine];
    // A negative shift at sample 0 would give a negative arc; adding the length first wraps it to
    // just before the end.
    out.arc = std::fmod(arcs_[fine] + shift * step + length_, length_);
    const double side = direction.Dot(sideNormals_[fine]);
    out.offset = std::asin(std::clamp(side, -1.0, 1.0));
    return true;
}

}  // namespace kovalt::assets
