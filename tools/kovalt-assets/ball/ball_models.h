#pragma once

#include <memory>
#include <vector>

#include "tools/kovalt-assets/ball/ball_renderer.h"
#include "tools/kovalt-assets/ball/ball_texture.h"
#include "tools/kovalt-assets/ball/exposed_cover.h"
#include "tools/kovalt-assets/ball/pitch_spin.h"
#include "tools/kovalt-assets/ball/seam_curve.h"
#include "tools/kovalt-assets/core/surface.h"

namespace kovalt::assets {

// One pitch's loop ready to be drawn: the cover exposed for its spin, and where
// every pixel looks. Frames can be drawn in any order, on any thread.
class PitchFilm {
public:
    PitchFilm(const BallTexture& texture, const PitchSpin& spin, int size);
    PitchFilm(const PitchFilm&) = delete;
    PitchFilm& operator=(const PitchFilm&) = delete;

    int Frames() const { return spin_.frames; }
    Surface Frame(int index) const;

private:
    PitchSpin spin_;
    ExposedCover cover_;
    BallRenderer renderer_;
};

// The two balls, built once per run (the covers take a moment), and the pitch
// frames filmed from them.
class BallModels {
public:
    static const BallModels& Get();

    const BallTexture& Texture(bool softball) const { return softball ? softball_ : baseball_; }

    std::unique_ptr<PitchFilm> Film(const PitchSpin& spin, int size) const;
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
