#include "tools/kovalt-assets/ball/ball_models.h"

#include "tools/kovalt-assets/ball/ball_renderer.h"
#include "tools/kovalt-assets/ball/exposed_cover.h"
#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {

namespace {

// The exposed cover needs a little over one texel a pixel round the ball's middle.
ExposedCover Exposed(const BallTexture& texture, const PitchSpin& spin, int size)
{
    return ExposedCover(texture.Cover(), spin.BallSpinAxis(), spin.Smear(), std::max(64, 4 * size));
}

}  // namespace

const BallModels& BallModels::Get()
{
    static const BallModels models;
    return models;
}

BallModels::BallModels()
    : seam_(0.43), baseball_(seam_, BallStyle::Baseball()), softball_(seam_, BallStyle::Softball())
{
}

std::vector<Surface> BallModels::RenderLoop(const PitchSpin& spin, int size) const
{
    const BallTexture& texture = Texture(spin.softball);
    const ExposedCover exposed = Exposed(texture, spin, size);
    const BallRenderer renderer(exposed, texture.Style(), size, spin.OrientationAt(0));
    std::vector<Surface> frames(static_cast<std::size_t>(spin.frames));
    ParallelFor(spin.frames, [&](int f) { frames[static_cast<std::size_t>(f)] = renderer.Render(spin.TurnPerFrame() * f); });
    return frames;
}

Surface BallModels::RenderStill(const PitchSpin& spin, int size) const
{
    const BallTexture& texture = Texture(spin.softball);
    const ExposedCover exposed = Exposed(texture, spin, size);
    return BallRenderer(exposed, texture.Style(), size, spin.OrientationAt(0)).Render(0);
}

}  // namespace kovalt::assets
