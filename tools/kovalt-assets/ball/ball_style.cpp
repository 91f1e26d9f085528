/*
 * Sets the looks of the two covers; whatever a function leaves unset keeps the struct's default,
 * which for the baseball is everything but the colours.
 */
#include "tools/kovalt-assets/ball/ball_style.h"

namespace kovalt::assets {

BallStyle BallStyle::Baseball() {
    BallStyle style;
    style.leather = {0.95, 0.93, 0.88};
    style.thread = {0.80, 0.07, 0.09};
    return style;
}

BallStyle BallStyle::Softball() {
    BallStyle style;
    style.leather = {0.90, 0.95, 0.22};
    style.thread = {0.86, 0.03, 0.06};
    style.stitches = 88;
    style.innerOffset = 0.014;
    // With slant and twice threadRadius this bounds the painter's seam search: 0.075 + 0.055 +
    // 0.036 = 0.166.
    style.outerOffset = 0.075;
    style.slant = 0.055;
    style.threadRadius = 0.018;
    style.threadHeight = 0.012;
    style.grainSize = 0.014;
    style.grainDepth = 0.0002;
    style.grainTone = 0.025;
    style.grainOctaves = 3;
    style.leatherGloss = 0.06;
    style.sheen = 0.10;
    return style;
}

}  // namespace kovalt::assets
