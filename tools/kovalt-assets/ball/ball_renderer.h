#pragma once

#include <vector>

#include "tools/kovalt-assets/ball/exposed_cover.h"
#include "tools/kovalt-assets/core/surface.h"
#include "tools/kovalt-assets/core/vec3.h"

namespace kovalt::assets {

// Draws the lit ball as seen by the batter (x right, y up, z toward the batter),
// centred on a transparent square, from the cover as exposed while the shutter
// was open. The light is fixed in the world, so the highlight stays put while the
// seams turn under it. Outline pixels take four samples, so it stays smooth.
//
// Every frame of a spin differs from the first only by a turn about the spin
// axis, which moves each pixel's view along its longitude of the exposed cover;
// where each pixel looks, and how its surface's east and south lie in the world,
// is worked out once.
class BallRenderer {
public:
    // `orientation` (ball to world) is the ball's when the first frame's shutter closes.
    BallRenderer(const ExposedCover& cover, const BallStyle& style, int size, const Mat3& orientation);

    // The frame with the ball turned right-handed by `turn` radians about the spin axis.
    Surface Render(double turn) const;

private:
    struct Sample {
        int pixel = 0;     // index into the picture
        float weight = 0;  // share of the pixel
        Vec3 normal;       // world
        Vec3 east, south;  // world
        ExposedCover::Spot spot;
    };

    const ExposedCover& cover_;
    const BallStyle& style_;
    int size_;
    std::vector<Sample> samples_;
};

}  // namespace kovalt::assets
