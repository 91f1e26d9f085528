#include "tools/kovalt-assets/ball/pitch_spin.h"

#include <cmath>

namespace kovalt::assets {

namespace {

Vec3 BallAxis(SeamAxis axis) {
    switch (axis) {
        case SeamAxis::FourSeam: return {0, 0, 1};
        case SeamAxis::TwoSeam: return Vec3{1, 1, 0}.Normalized();
        case SeamAxis::ThroughSeam: return {1, 0, 0};
    }
    return {0, 0, 1};
}

// The shortest loop of whole turns whose rate is within 2% of the wanted one, or
// the closest of up to four turns.
void ChooseLoop(double degreesPerFrame, int& frames, int& turns) {
    double bestError = 1e9;
    for (int t = 1; t <= 4; ++t) {
        const int f = std::max(2, static_cast<int>(std::lround(360.0 * t / degreesPerFrame)));
        const double error = std::abs(360.0 * t / f - degreesPerFrame) / degreesPerFrame;
        if (error < bestError) {
            bestError = error;
            frames = f;
            turns = t;
        }
        if (error <= 0.02) return;
    }
}

}  // namespace

PitchSpin PitchSpin::Make(PitchKey pitch, bool softball, SeamAxis seamAxis, Vec3 spinAxis, double roll, double rpm) {
    PitchSpin spin{pitch, softball, seamAxis, spinAxis.Normalized(), roll, rpm, 0, 0};
    ChooseLoop(rpm * PitchCamera::DEGREES_PER_FRAME_PER_RPM, spin.frames, spin.turns);
    return spin;
}

double PitchSpin::TurnPerFrame() const { return 2 * M_PI * turns / frames; }

Vec3 PitchSpin::BallSpinAxis() const { return BallAxis(seamAxis); }

Mat3 PitchSpin::OrientationAt(double loopFraction) const {
    const Mat3 start = Mat3::Rotation(spinAxis, roll) * Mat3::Align(BallAxis(seamAxis), spinAxis);
    return Mat3::Rotation(spinAxis, 2 * M_PI * turns * loopFraction) * start;
}

const std::vector<PitchSpin>& PitchSpins() {
    // Backspin turns the face up: the spin vector points to the batter's left (-x).
    // Topspin points it right (+x). A spin vector pointing at the batter (+z)
    // puts the axis, and what circles it, in the middle of the ball. Rates are the
    // typical real ones; the changeups and the dropball spin slowest.
    static const std::vector<PitchSpin> spins = {
        // Two stretches of seam ride along the spin 45 degrees from each pole: with
        // the axis across the view they stand as two vertical red seams, left and right.
        // The face moves up and toward the batter's left, more sideways than the four-seamer.
        PitchSpin::Make(PitchKey::BB2Seam, false, SeamAxis::TwoSeam, {-1, -0.3, 0.08}, 0.6, 2100),
        // Backspin about the waists, axis a little off level: the seam crosses four
        // times a turn and blurs into a nearly white ball.
        PitchSpin::Make(PitchKey::BB4Seam, false, SeamAxis::FourSeam, {-1, -0.12, 0.08}, 0.3, 2300),
        // The same spin, slower and with more of it about the line of flight.
        PitchSpin::Make(PitchKey::BB4SeamChangeup, false, SeamAxis::FourSeam, {-1, -0.12, 0.25}, 0.3, 1750),
        // Topspin with the axis turned toward the batter: the seam ring around the
        // near pole faces the batter as a large red circle.
        PitchSpin::Make(PitchKey::BBCurveball, false, SeamAxis::TwoSeam, {0.3, 0.2, 0.93}, 0.0, 2550),
        // Gyro spin: the axis points at the batter through the seam, a small red dot.
        PitchSpin::Make(PitchKey::BBSlider, false, SeamAxis::ThroughSeam, {0.22, -0.12, 0.97}, 0.0, 2450),
        PitchSpin::Make(PitchKey::BB2SeamChangeup, false, SeamAxis::TwoSeam, {-1, -0.3, 0.2}, 0.6, 1750),
        // Backspin with the axis level across the view: the poles sit on the outline
        // and the seams blur into an even haze over a yellow ball.
        PitchSpin::Make(PitchKey::SB4Seam, true, SeamAxis::FourSeam, {-1, -0.05, 0.0}, 0.3, 1400),
        // Spin about an upright axis: the two seam stretches lie flat as two horizontal lines.
        PitchSpin::Make(PitchKey::SBChangeup, true, SeamAxis::TwoSeam, {0.06, 1, 0.12}, 0.4, 600),
        // The face turns away from a right-handed hitter about an upright axis, its top
        // leaning toward the batter, so the ring of seam about the top pole shows.
        PitchSpin::Make(PitchKey::SBCurveball, true, SeamAxis::TwoSeam, {0.08, 0.35, 0.93}, 0.0, 1200),
        // Topspin, slow: the four-seam pattern with the seams plainly red.
        PitchSpin::Make(PitchKey::SBDropball, true, SeamAxis::FourSeam, {1, 0.1, 0.2}, 0.3, 1000),
        // Backspin with the axis swung toward the batter: the red dot sits left of centre.
        PitchSpin::Make(PitchKey::SBRiseball, true, SeamAxis::ThroughSeam, {-0.7, 0.1, 0.7}, 0.0, 1500),
        // The four-seamer on its side: the face turns toward a right-handed hitter
        // about an upright axis whose top leans toward the batter, so the waist and
        // its two seams show sharp above the sideways haze.
        PitchSpin::Make(PitchKey::SBScrewball, true, SeamAxis::FourSeam, {0.05, -0.9, -0.42}, 0.3, 1200),
    };
    return spins;
}

PitchSpin UnassignedSpin(bool softball) {
    // One unhurried turn in two thirds of a second.
    return PitchSpin{
        PitchKey::Unassigned, softball, SeamAxis::FourSeam, Vec3{-0.6, 0.7, 0.4}.Normalized(), 0.9, 0, 40, 1};
}

}  // namespace kovalt::assets
