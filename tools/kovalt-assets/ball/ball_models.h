#pragma once

#include <vector>

#include "tools/kovalt-assets/ball/ball_texture.h"
#include "tools/kovalt-assets/ball/pitch_spin.h"
#include "tools/kovalt-assets/ball/seam_curve.h"
#include "tools/kovalt-assets/core/surface.h"

namespace kovalt::assets {

// The two balls, built once per run (the covers take a moment), and the pitch
// frames filmed from them.
class BallModels {
public:
    static const BallModels& Get();

    const BallTexture& Texture(bool softball) const { return softball ? softball_ : baseball_; }

    // Every frame of the pitch's loop, each exposed while the shutter is open.
    std::vector<Surface> RenderLoop(const PitchSpin& spin, int size) const;
    // The loop's first frame, for icons.
    Surface RenderStill(const PitchSpin& spin, int size) const;

private:
    BallModels();

    SeamCurve seam_;
    BallTexture baseball_;
    BallTexture softball_;
};

}  // namespace kovalt::assets
