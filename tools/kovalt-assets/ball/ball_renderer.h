#pragma once

#include <vector>

#include "tools/kovalt-assets/ball/ball_texture.h"
#include "tools/kovalt-assets/core/surface.h"
#include "tools/kovalt-assets/core/vec3.h"

namespace kovalt::assets {

// Draws the lit ball as seen by the batter (x right, y up, z toward the batter).
// Each exposure is the ball's orientation (ball to world) at one instant of the
// frame; several exposures average into motion blur, and every pixel takes at
// least four samples so the outline and stitches stay smooth.
class BallRenderer {
public:
    explicit BallRenderer(const BallTexture& texture) : texture_(texture) {}

    Surface Render(int size, const std::vector<Mat3>& exposures) const;

private:
    const BallTexture& texture_;
};

}  // namespace kovalt::assets
