#pragma once

#include <vector>

#include "tools/kovalt-assets/ball/ball_renderer.h"
#include "tools/kovalt-assets/ball/ball_texture.h"
#include "tools/kovalt-assets/ball/pitch_spin.h"
#include "tools/kovalt-assets/ball/seam_curve.h"

namespace kovalt::assets {

// The two balls, built once per run (the cover textures take a moment).
class BallModels {
public:
    static const BallModels& Get();

    const BallTexture& Texture(bool softball) const { return softball ? softball_ : baseball_; }

    // The distinct poses of a pitch's loop, each with its motion blur.
    std::vector<Surface> RenderPoses(const PitchSpin& spin, int size) const;
    // One blurred frame of the pitch, for icons.
    Surface RenderStill(const PitchSpin& spin, int size) const;

private:
    BallModels();

    SeamCurve seam_;
    BallTexture baseball_;
    BallTexture softball_;
};

}  // namespace kovalt::assets
