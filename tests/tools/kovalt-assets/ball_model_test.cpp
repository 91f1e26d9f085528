#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tools/kovalt-assets/ball/pitch_spin.h"
#include "tools/kovalt-assets/ball/seam_curve.h"

namespace kovalt::assets {
namespace {

double Angle(const Vec3& a, const Vec3& b) { return std::acos(std::clamp(a.Dot(b), -1.0, 1.0)); }

// How often the seam crosses the great circle a spin about this axis sweeps past the batter.
int Crossings(const SeamCurve& seam, const Vec3& axis)
{
    int crossings = 0;
    const int n = 4000;
    double previous = seam.PointAt(0).Dot(axis);
    for (int i = 1; i <= n; ++i) {
        const double d = seam.PointAt(2 * M_PI * i / n).Dot(axis);
        if ((d > 0) != (previous > 0))
            ++crossings;
        previous = d;
    }
    return crossings;
}

TEST(SeamCurveTest, LiesOnTheSphereWithTheBaseballsNarrowWaist)
{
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

TEST(SeamCurveTest, FourSeamAxisCrossesFourTimesAndTwoSeamAxisTwice)
{
    const SeamCurve seam(0.43);
    EXPECT_EQ(Crossings(seam, {0, 0, 1}), 4);
    EXPECT_EQ(Crossings(seam, Vec3{1, 1, 0}.Normalized()), 2);
}

TEST(SeamCurveTest, FindsThePointItWasGivenAndNothingFarAway)
{
    const SeamCurve seam(0.43);
    SeamCurve::Nearest near;
    ASSERT_TRUE(seam.Find(seam.PointAt(1.0), 0.05, near));
    EXPECT_NEAR(near.offset, 0.0, 1e-3);
    // The four-seam poles sit in the middle of a cover piece.
    EXPECT_FALSE(seam.Find({0, 0, 1}, 0.2, near));
}

TEST(PitchSpinTest, EveryLoopIsWholeTurnsSoItRepeatsWithoutAJump)
{
    auto spins = PitchSpins();
    spins.push_back(UnassignedSpin(false));
    for (const auto& spin : spins) {
        const Mat3 start = spin.OrientationAt(0), end = spin.OrientationAt(1);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(start.m[i][j], end.m[i][j], 1e-9) << static_cast<int>(spin.pitch);
        EXPECT_EQ(spin.frames % spin.hold, 0);
        // The spin axis stays put: it is the rotation's fixed direction.
        const Vec3 axis = spin.OrientationAt(0.37) * (spin.OrientationAt(0).Transposed() * spin.spinAxis);
        EXPECT_NEAR(Angle(axis, spin.spinAxis), 0.0, 1e-6);
    }
}

TEST(PitchSpinTest, ChangeupsAndTheDropballTurnSlowerAndChoppier)
{
    const std::set<PitchKey> slow = {PitchKey::BB4SeamChangeup, PitchKey::BB2SeamChangeup, PitchKey::SBChangeup,
                                     PitchKey::SBDropball};
    std::set<PitchKey> seen;
    double slowest = 0, fastest = 1e9;
    for (const auto& spin : PitchSpins()) {
        seen.insert(spin.pitch);
        const double turnsPerFrame = static_cast<double>(spin.turns) / spin.frames;
        // Below a quarter of half a turn a frame, so the spin does not alias backwards.
        EXPECT_LT(turnsPerFrame, 0.125);
        if (slow.contains(spin.pitch)) {
            EXPECT_GT(spin.hold, 1);
            slowest = std::max(slowest, turnsPerFrame);
        } else {
            EXPECT_EQ(spin.hold, 1);
            fastest = std::min(fastest, turnsPerFrame);
        }
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_LT(slowest * 2, fastest);
}

TEST(PitchSpinTest, BackspinTurnsTheFaceUpAndTopspinDown)
{
    const auto face = [](PitchKey pitch) {
        for (const auto& spin : PitchSpins())
            if (spin.pitch == pitch)
                return spin.spinAxis.Cross(Vec3{0, 0, 1});
        return Vec3{};
    };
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
