// Checks the pitch animations on their pixels: what a player would see go wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/enum_names.h"
#include "tools/kovalt-assets/ball/ball_models.h"
#include "tools/kovalt-assets/ball/ball_renderer.h"
#include "tools/kovalt-assets/ball/exposed_cover.h"
#include "tools/kovalt-assets/ball/pitch_spin.h"
#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {
namespace {

constexpr int SIZE = 48;

struct Pixel {
    double a, r, g, b;  // premultiplied, 0 to 1
};

Pixel At(const Surface& s, int x, int y) {
    cairo_surface_flush(s.get());
    const auto* row = cairo_image_surface_get_data(s.get()) +
                      static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s.get());
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {(p >> 24) / 255.0, ((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0};
}

// Mean difference over every channel of every pixel.
double Difference(const Surface& a, const Surface& b) {
    double sum = 0;
    for (int y = 0; y < Height(a); ++y)
        for (int x = 0; x < Width(a); ++x) {
            const Pixel p = At(a, x, y), q = At(b, x, y);
            sum += std::abs(p.a - q.a) + std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (4.0 * Width(a) * Height(a));
}

// The step from the last frame back to the first, against the steps next to it
// (the last one before it and the first one after): about 1 for a loop that
// closes smoothly, as the steps of a turning ball change little from one to the next.
double WrapStepRatio(const std::vector<Surface>& frames) {
    const std::size_t n = frames.size();
    const double wrap = Difference(frames[n - 1], frames[0]);
    const double before = Difference(frames[n - 2], frames[n - 1]);
    const double after = Difference(frames[0], frames[1]);
    return 2 * wrap / (before + after);
}

// The suite runs many tests at once: two workers each are plenty here.
class PitchFramesTest : public ::testing::Test {
protected:
    void SetUp() override { SetWorkerCount(2); }
};

std::vector<PitchSpin> AllSpins() {
    auto spins = PitchSpins();
    spins.push_back(UnassignedSpin(false));
    spins.push_back(UnassignedSpin(true));
    return spins;
}

TEST_F(PitchFramesTest, EveryAnimationLoopsWithoutAJump) {
    for (const auto& spin : AllSpins()) {
        SCOPED_TRACE(EnumName(spin.pitch));
        const auto frames = BallModels::Get().RenderLoop(spin, SIZE);
        ASSERT_EQ(static_cast<int>(frames.size()), spin.frames);
        // The step back to the start is like the steps around it.
        const double ratio = WrapStepRatio(frames);
        EXPECT_GT(ratio, 0.9);
        EXPECT_LT(ratio, 1.1);
        // A loop one frame short of whole turns jumps, and the measure sees it
        // wherever the pictures tell two steps from one (the fast four-seamers
        // change past recognition in a single step, so there no measure could).
        if (Difference(frames[0], frames[2]) > 1.25 * Difference(frames[0], frames[1])) {
            EXPECT_GT(WrapStepRatio({frames.begin(), frames.end() - 1}), 1.1);
        }
        // A loop that shows its first frame again at the end stalls there.
        std::vector<Surface> stalled = frames;
        stalled.push_back(frames.front());
        EXPECT_LT(WrapStepRatio(stalled), 0.5);
    }
}

TEST_F(PitchFramesTest, TheBallIsCentredOnATransparentBackground) {
    for (const auto& spin : AllSpins()) {
        SCOPED_TRACE(EnumName(spin.pitch));
        for (const auto& frame : BallModels::Get().RenderLoop(spin, SIZE)) {
            ASSERT_EQ(Width(frame), SIZE);
            ASSERT_EQ(Height(frame), SIZE);
            double mass = 0, mx = 0, my = 0;
            for (int y = 0; y < SIZE; ++y)
                for (int x = 0; x < SIZE; ++x) {
                    const Pixel p = At(frame, x, y);
                    // Premultiplied colour never exceeds its coverage.
                    ASSERT_LE(std::max({p.r, p.g, p.b}), p.a + 1e-9);
                    const double from = std::hypot(x + 0.5 - SIZE / 2.0, y + 0.5 - SIZE / 2.0);
                    if (from > SIZE / 2.0 - 0.5) {
                        ASSERT_EQ(p.a, 0.0) << x << "," << y;
                    }
                    if (from < SIZE / 2.0 - 3) {
                        ASSERT_EQ(p.a, 1.0) << x << "," << y;
                    }
                    mass += p.a;
                    mx += p.a * (x + 0.5);
                    my += p.a * (y + 0.5);
                }
            EXPECT_NEAR(mx / mass, SIZE / 2.0, 0.05);
            EXPECT_NEAR(my / mass, SIZE / 2.0, 0.05);
        }
    }
}

// The weight of each moment of the exposure, as the exposed cover applies it:
// a trapezoid made of running means over 0.7 and 0.3 of the smear.
std::vector<double> ShutterWeights(int n) {
    std::vector<double> w(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double t = (k + 0.5) / n;
        w[static_cast<std::size_t>(k)] = std::min({t / 0.3, 1.0, (1 - t) / 0.3});
    }
    return w;
}

// The average of many sharp pictures taken while the shutter is open.
Surface DenseExposure(const PitchSpin& spin, int size, double turn, int moments) {
    const auto& texture = BallModels::Get().Texture(spin.softball);
    const ExposedCover sharp(texture.Cover(), spin.BallSpinAxis(), 0.0, 4 * size);
    const BallRenderer renderer(sharp, texture.Style(), size, spin.OrientationAt(0));
    const auto weights = ShutterWeights(moments);
    double total = 0;
    for (double w : weights) total += w;
    std::vector<double> sum(static_cast<std::size_t>(size) * size * 4, 0.0);
    for (int k = 0; k < moments; ++k) {
        const Surface shot = renderer.Render(turn - spin.Smear() * (k + 0.5) / moments);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Pixel p = At(shot, x, y);
                double* s = &sum[(static_cast<std::size_t>(y) * size + x) * 4];
                const double w = weights[static_cast<std::size_t>(k)] / total;
                s[0] += w * p.a, s[1] += w * p.r, s[2] += w * p.g, s[3] += w * p.b;
            }
    }
    Surface out = MakeSurface(size, size);
    auto* data = cairo_image_surface_get_data(out.get());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double* s = &sum[(static_cast<std::size_t>(y) * size + x) * 4];
            const auto byte = [](double v) {
                return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) *
                                                        cairo_image_surface_get_stride(out.get()))[x] =
                byte(s[0]) << 24 | byte(s[1]) << 16 | byte(s[2]) << 8 | byte(s[3]);
        }
    cairo_surface_mark_dirty(out.get());
    return out;
}

TEST_F(PitchFramesTest, MotionBlurIsTheContinuousExposureNotCopies) {
    // Long smears with the axis across the view, so the cover moves far under the shutter.
    for (const PitchKey key : {PitchKey::BB4Seam, PitchKey::SB4Seam}) {
        SCOPED_TRACE(EnumName(key));
        const PitchSpin& spin =
            *std::find_if(PitchSpins().begin(), PitchSpins().end(), [&](const PitchSpin& s) { return s.pitch == key; });
        // Large enough that copies a few degrees apart stand pixels apart.
        const int size = 128;
        const auto frames = BallModels::Get().RenderLoop(spin, size);
        const double frameTurn = spin.TurnPerFrame() * 3;
        const Surface truth = DenseExposure(spin, size, frameTurn, 160);
        const Surface copies = DenseExposure(spin, size, frameTurn, 6);
        const double error = Difference(frames[3], truth);
        // A handful of see-through copies is what the eye must not see; the
        // exposure is much closer to the dense truth than they are...
        EXPECT_LT(error, 0.6 * Difference(copies, truth));
        // ...and a smear the wrong way round is far off.
        EXPECT_LT(error, 0.2 * Difference(DenseExposure(spin, size, frameTurn + spin.Smear(), 160), truth));
    }
}

// How red each pixel is (thread against leather), which the fixed light barely changes.
std::vector<double> Redness(const Surface& frame, int quarterTurns) {
    const int n = Width(frame);
    std::vector<double> red(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The pixel that lands at (x, y) when the picture is turned by quarter turns.
            int sx = x, sy = y;
            for (int q = 0; q < (quarterTurns % 4 + 4) % 4; ++q) {
                const int t = sx;
                sx = sy;
                sy = n - 1 - t;
            }
            const Pixel p = At(frame, sx, sy);
            red[static_cast<std::size_t>(y) * n + x] = std::max(0.0, p.r - p.g);
        }
    return red;
}

// How unlike the closest frame of `other`, turned either way on its side, the
// frames of `spin` are at game size, against how much red they carry at all.
double UnlikeOnItsSide(const PitchSpin& spin, const PitchSpin& other) {
    const auto frames = BallModels::Get().RenderLoop(spin, SIZE);
    const auto others = BallModels::Get().RenderLoop(other, SIZE);
    double unlike = 1e9;
    for (const auto& frame : frames) {
        const auto red = Redness(frame, 0);
        double total = 0;
        for (double v : red) total += v;
        for (const auto& candidate : others)
            for (int turn : {1, -1}) {
                const auto turned = Redness(candidate, turn);
                double d = 0;
                for (std::size_t k = 0; k < red.size(); ++k) d += std::abs(red[k] - turned[k]);
                unlike = std::min(unlike, d / total);
            }
    }
    return unlike;
}

TEST_F(PitchFramesTest, TheScrewballIsNotTheFourSeamerTurnedOnItsSide) {
    const auto spin = [](PitchKey key) {
        return *std::find_if(PitchSpins().begin(), PitchSpins().end(),
                             [&](const PitchSpin& s) { return s.pitch == key; });
    };
    const PitchSpin fourSeam = spin(PitchKey::SB4Seam);
    // The four-seamer's own spin turned a quarter about the line of flight: near
    // enough the same picture on its side, which no batter could tell from it.
    PitchSpin onItsSide = fourSeam;
    onItsSide.spinAxis = Mat3::Rotation({0, 0, 1}, M_PI / 2) * fourSeam.spinAxis;
    const double copy = UnlikeOnItsSide(onItsSide, fourSeam);
    const double screwball = UnlikeOnItsSide(spin(PitchKey::SBScrewball), fourSeam);
    // The screwball's leaning axis shows its waist above a sideways haze: far
    // further from any four-seam frame on its side than the plain copy is.
    EXPECT_GT(screwball, 2 * copy);
}

}  // namespace
}  // namespace kovalt::assets
