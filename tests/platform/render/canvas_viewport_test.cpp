/*
 * Checks how a 1080 by 1920 canvas is fitted into outputs of other shapes and how points convert
 * between the two spaces. A parameterised suite fixes scale and offset for each output size, and
 * two single tests cover the way back to the canvas and an output without area.
 */
#include <gtest/gtest.h>

#include "platform/render/canvas_viewport.h"

namespace kovalt {
namespace {

struct FitCase {
    int w, h;
    float scale, offsetX, offsetY;
};

class CanvasViewportFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasViewportFit, ScalesToFitAndCentresWithBars) {
    auto c = GetParam();
    auto v = CanvasViewport::Fit({1080, 1920}, c.w, c.h);
    EXPECT_FLOAT_EQ(v.Scale(), c.scale);
    EXPECT_FLOAT_EQ(v.Offset().x, c.offsetX);
    EXPECT_FLOAT_EQ(v.Offset().y, c.offsetY);
}

// The smaller of the two ratios is the scale, and the space left over is halved. For 1920 by 1080
// that is min(1.78, 0.5625) = 0.5625, a picture 607.5 wide, and bars of (1920 - 607.5) / 2 =
// 656.25.
INSTANTIATE_TEST_SUITE_P(Outputs, CanvasViewportFit,
                         ::testing::Values(FitCase{1080, 1920, 1, 0, 0},              // exact
                                           FitCase{540, 960, 0.5f, 0, 0},             // half size
                                           FitCase{1920, 1080, 0.5625f, 656.25f, 0},  // landscape: bars left and right
                                           FitCase{1080, 2400, 1, 0, 240},  // taller phone: bars above and below
                                           FitCase{2160, 3840, 2, 0, 0}));  // high density

TEST(CanvasViewport, OutputPointsMapBackToTheCanvas) {
    auto v = CanvasViewport::Fit({1080, 1920}, 1920, 1080);
    Vec2 p{300, 1500};
    Vec2 back = v.ToCanvas(v.ToOutput(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    // A point in the bar lies outside the canvas.
    EXPECT_LT(v.ToCanvas({10, 500}).x, 0);
}

TEST(CanvasViewport, EmptyOutputMapsNothingOntoTheCanvas) {
    auto v = CanvasViewport::Fit({1080, 1920}, 0, 0);
    EXPECT_EQ(v.Scale(), 0);
    Vec2 p = v.ToCanvas({5, 5});
    // A scale of 0 can't be inverted, so just the outcome is fixed: the point must miss the
    // canvas.
    EXPECT_FALSE((ScreenRect{0, 0, 1080, 1920}.Contains(p)));
}

}  // namespace
}  // namespace kovalt
