#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/kovalt-assets/ball/pitch_spin.h"
#include "tools/kovalt-assets/ball/seam_curve.h"

namespace kovalt::assets {
namespace {

double Angle(const Vec3& a, const Vec3& b) { return std::acos(std::clamp(a.Dot(b), -1.0, 1.0)); }

// How often the seam crosses the great circle a spin about this axis sweeps past the batter.
int Crossings(const SeamCurve& seam, const Vec3& axis) {
    int crossings = 0;
    const int n = 4000;
    double previous = seam.PointAt(0).Dot(axis);
    for (int i = 1; i <= n; ++i) {
        const double d = seam.PointAt(2 * M_PI * i / n).Dot(axis);
        if ((d > 0) != (previous > 0)) ++crossings;
        previous = d;
    }
    return crossings;
}

TEST(SeamCurveTest, LiesOnTheSphereWithTheBaseballsNarrowWaist) {
    const SeamCurve seam(0.43);
    double narrowest = 10;
    for (int i = 0; i < 720; ++i) {
        const Vec3 p = seam.PointAt(2 * M_PI * i / 720);
        EXPECT_NEAR(p.Length(), 1.0, 1e-9);
        // The other half of the seam lies half a parameter turn away.
        narrowest = std::min(narrowest, Angle(p, seam.PointAt(2 * M_PI * i / 720 + M_PI)));
    }
    // About 1 3/16 in of arc on a 9.125 in ball.
    const double inches = narrowest / (2 * M_PI) * 9.125;
    EXPECT_NEAR(inches, 1.1875, 0.08);
}

TEST(SeamCurveTest, FourSeamAxisCrossesFourTimesAndTwoSeamAxisTwice) {
    const SeamCurve seam(0.43);
    EXPECT_EQ(Crossings(seam, {0, 0, 1}), 4);
    EXPECT_EQ(Crossings(seam, Vec3{1, 1, 0}.Normalized()), 2);
}

TEST(SeamCurveTest, FindsThePointItWasGivenAndNothingFarAway) {
    const SeamCurve seam(0.43);
    SeamCurve::Nearest near;
    ASSERT_TRUE(seam.Find(seam.PointAt(1.0), 0.05, near));
    EXPECT_NEAR(near.offset, 0.0, 1e-3);
    // The four-seam poles sit in the middle of a cover piece.
    EXPECT_FALSE(seam.Find({0, 0, 1}, 0.2, near));
}

TEST(PitchSpinTest, EveryLoopIsWholeTurnsAboutAFixedAxis) {
    auto spins = PitchSpins();
    spins.push_back(UnassignedSpin(false));
    for (const auto& spin : spins) {
        const Mat3 start = spin.OrientationAt(0), end = spin.OrientationAt(1);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(start.m[i][j], end.m[i][j], 1e-9) << static_cast<int>(spin.pitch);
        // The spin axis stays put: it is the rotation's fixed direction.
        const Vec3 axis = spin.OrientationAt(0.37) * spin.BallSpinAxis();
        EXPECT_NEAR(Angle(axis, spin.spinAxis), 0.0, 1e-6);
    }
}

const PitchSpin& Spin(PitchKey pitch) {
    return *std::find_if(PitchSpins().begin(), PitchSpins().end(),
                         [&](const PitchSpin& s) { return s.pitch == pitch; });
}

TEST(PitchSpinTest, EveryPitchTurnsInProportionToItsRealSpinWithoutAliasing) {
    std::set<PitchKey> seen;
    for (const auto& spin : PitchSpins()) {
        SCOPED_TRACE(static_cast<int>(spin.pitch));
        seen.insert(spin.pitch);
        const double degrees = spin.TurnPerFrame() * 180 / M_PI;
        EXPECT_NEAR(degrees / (spin.rpm * PitchCamera::DEGREES_PER_FRAME_PER_RPM), 1.0, 0.02);
        // Below half the turn after which the seen pattern repeats, so no pitch
        // reads as a slow or backward turn.
        const double repeat = spin.seamAxis == SeamAxis::FourSeam ? 90 : spin.seamAxis == SeamAxis::TwoSeam ? 180 : 360;
        EXPECT_LT(degrees, repeat / 2);
        // The blur never covers more turn than the ball makes in the frame.
        EXPECT_LE(spin.Smear(), spin.TurnPerFrame() + 1e-12);
        EXPECT_GT(spin.Smear(), 0);
    }
    EXPECT_EQ(seen.size(), 12u);
}

TEST(PitchSpinTest, FastballsSpinVisiblyFasterThanChangeupsAndTheDropball) {
    const std::pair<PitchKey, PitchKey> fasterThan[] = {
        {PitchKey::BB4Seam, PitchKey::BB4SeamChangeup}, {PitchKey::BB2Seam, PitchKey::BB2SeamChangeup},
        {PitchKey::SB4Seam, PitchKey::SBChangeup},      {PitchKey::SB4Seam, PitchKey::SBDropball},
        {PitchKey::SBRiseball, PitchKey::SBDropball},   {PitchKey::BBCurveball, PitchKey::BB4SeamChangeup},
    };
    for (const auto& [fast, slow] : fasterThan)
        EXPECT_GT(Spin(fast).TurnPerFrame(), 1.15 * Spin(slow).TurnPerFrame())
            << static_cast<int>(fast) << " vs " << static_cast<int>(slow);
}

TEST(PitchSpinTest, BackspinTurnsTheFaceUpAndTopspinDown) {
    const auto face = [](PitchKey pitch) { return Spin(pitch).spinAxis.Cross(Vec3{0, 0, 1}); };
    EXPECT_GT(face(PitchKey::BB4Seam).y, 0.5);
    EXPECT_GT(face(PitchKey::SBRiseball).y, 0.5);
    EXPECT_LT(face(PitchKey::SBDropball).y, -0.5);
    EXPECT_LT(face(PitchKey::BBCurveball).y, 0);
    // The screwball and the softball curve turn about an upright axis, opposite ways.
    EXPECT_LT(face(PitchKey::SBScrewball).x, 0);
    EXPECT_GT(face(PitchKey::SBCurveball).x, 0);
}

}  // namespace
}  // namespace kovalt::assets
