/*
 * Turns a pitch's spin into pictures of the ball. A film exposes the cover for that spin once, and
 * its frames differ only in the turn at which the renderer reads it. The renderer refers to the
 * texture's style, so a film must not outlive the models it came from.
 */
#include "tools/kovalt-assets/ball/ball_models.h"

#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {

// The exposed cover needs a little over one texel a pixel round the ball's middle.
PitchFilm::PitchFilm(const BallTexture& texture, const PitchSpin& spin, int size)
    : spin_(spin),
      cover_(texture.Cover(), spin.BallSpinAxis(), spin.Smear(), std::max(64, 4 * size)),
      renderer_(cover_, texture.Style(), size, spin.OrientationAt(0)) {}

Surface PitchFilm::Frame(int index) const { return renderer_.Render(spin_.TurnPerFrame() * index); }

const BallModels& BallModels::Get() {
    static const BallModels models;
    return models;
}

// The seam is declared first and so built first, as both textures trace it while being
// constructed.
BallModels::BallModels()
    : seam_(0.43), baseball_(seam_, BallStyle::Baseball()), softball_(seam_, BallStyle::Softball()) {}

std::unique_ptr<PitchFilm> BallModels::Film(const PitchSpin& spin, int size) const {
    return std::make_unique<PitchFilm>(Texture(spin.softball), spin, size);
}

std::vector<Surface> BallModels::RenderLoop(const PitchSpin& spin, int size) const {
    const auto film = Film(spin, size);
    std::vector<Surface> frames(static_cast<std::size_t>(film->Frames()));
    // Each call writes only its own slot of a vector already at full size, so the frames need no
    // lock.
    ParallelFor(film->Frames(), [&](int f) { frames[static_cast<std::size_t>(f)] = film->Frame(f); });
    return frames;
}

Surface BallModels::RenderStill(const PitchSpin& spin, int size) const { return Film(spin, size)->Frame(0); }

}  // namespace kovalt::assets
