#include "tools/kovalt-assets/ball/pitch_spin.h"

#include <cmath>

namespace kovalt::assets {

namespace {

Vec3 BallAxis(SeamAxis axis)
{
    switch (axis) {
    case SeamAxis::FourSeam: return {0, 0, 1};
    case SeamAxis::TwoSeam: return Vec3{1, 1, 0}.Normalized();
    case SeamAxis::ThroughSeam: return {1, 0, 0};
    }
    return {0, 0, 1};
}

PitchSpin Fast(PitchKey pitch, bool softball, SeamAxis axis, Vec3 spin, double roll)
{
    return PitchSpin{pitch, softball, axis, spin.Normalized(), roll, 24, 2, 1, 10, 3};
}

// A longer blur, so the seam stretches sweep their whole ring into one circle.
PitchSpin Ring(PitchKey pitch, bool softball, Vec3 spin)
{
    return PitchSpin{pitch, softball, SeamAxis::TwoSeam, spin.Normalized(), 0.0, 24, 2, 1, 16, 6};
}

// A third of the fast spin, each pose held for three frames: slower and choppier.
PitchSpin Slow(PitchKey pitch, bool softball, SeamAxis axis, Vec3 spin, double roll)
{
    return PitchSpin{pitch, softball, axis, spin.Normalized(), roll, 36, 1, 3, 1, 0};
}

}  // namespace

Mat3 PitchSpin::OrientationAt(double loopFraction) const
{
    const Mat3 start = Mat3::Rotation(spinAxis, roll) * Mat3::Align(BallAxis(seamAxis), spinAxis);
    return Mat3::Rotation(spinAxis, 2 * M_PI * turns * loopFraction) * start;
}

const std::vector<PitchSpin>& PitchSpins()
{
    // Backspin turns the face up: the spin vector points to the batter's left (-x).
    // Topspin points it right (+x). A spin vector pointing at the batter (+z)
    // puts the axis, and what circles it, in the middle of the ball.
    static const std::vector<PitchSpin> spins = {
        // Two stretches of seam ride along the spin 45 degrees from each pole: with
        // the axis across the view they stand as two vertical red seams, left and right.
        Fast(PitchKey::BB2Seam, false, SeamAxis::TwoSeam, {-1, 0.18, 0.05}, 0.6),
        // Backspin about the waists, axis a little off level: the seam crosses four
        // times a turn and blurs into a nearly white ball.
        Fast(PitchKey::BB4Seam, false, SeamAxis::FourSeam, {-1, -0.12, 0.08}, 0.3),
        Slow(PitchKey::BB4SeamChangeup, false, SeamAxis::FourSeam, {-1, -0.12, 0.25}, 0.3),
        // Topspin with the axis turned toward the batter: the seam ring around the
        // near pole faces the batter as a large red circle.
        Ring(PitchKey::BBCurveball, false, {0.3, 0.2, 0.93}),
        // Gyro spin: the axis points at the batter through the seam, a small red dot.
        Fast(PitchKey::BBSlider, false, SeamAxis::ThroughSeam, {0.22, -0.12, 0.97}, 0.0),
        Slow(PitchKey::BB2SeamChangeup, false, SeamAxis::TwoSeam, {-1, 0.18, 0.1}, 0.6),
        Fast(PitchKey::SB4Seam, true, SeamAxis::FourSeam, {-1, -0.1, 0.08}, 0.3),
        // Spin about an upright axis: the two seam stretches lie flat as two horizontal lines.
        Slow(PitchKey::SBChangeup, true, SeamAxis::TwoSeam, {0.06, 1, 0.12}, 0.4),
        Ring(PitchKey::SBCurveball, true, {0.08, 0.35, 0.93}),
        // Topspin, slow: the four-seam pattern with the seams plainly red.
        Slow(PitchKey::SBDropball, true, SeamAxis::FourSeam, {1, 0.1, 0.3}, 0.3),
        // Backspin with the axis swung toward the batter: the red dot sits left of centre.
        Fast(PitchKey::SBRiseball, true, SeamAxis::ThroughSeam, {-0.7, 0.1, 0.7}, 0.0),
        // The four-seamer on its side: the same spin about an upright axis.
        Fast(PitchKey::SBScrewball, true, SeamAxis::FourSeam, {0.08, -1, 0.08}, 0.3),
    };
    return spins;
}

PitchSpin UnassignedSpin(bool softball)
{
    return PitchSpin{PitchKey::Unassigned, softball, SeamAxis::FourSeam, Vec3{-0.6, 0.7, 0.4}.Normalized(),
                     0.9, 24, 1, 1, 1, 0};
}

}  // namespace kovalt::assets
