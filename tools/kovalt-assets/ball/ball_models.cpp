#include "tools/kovalt-assets/ball/ball_models.h"

#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {

namespace {

std::vector<Mat3> Exposures(const PitchSpin& spin, int pose, int poseCount)
{
    std::vector<Mat3> exposures;
    // The blur trails behind the pose over the shutter's span of turning.
    const double span = spin.shutter;
    for (int j = 0; j < spin.exposures; ++j) {
        const double behind = spin.exposures > 1 ? span * (j + 0.5) / spin.exposures : 0.0;
        exposures.push_back(spin.OrientationAt((pose - behind / spin.hold) / poseCount));
    }
    return exposures;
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

std::vector<Surface> BallModels::RenderPoses(const PitchSpin& spin, int size) const
{
    const int poseCount = spin.frames / spin.hold;
    std::vector<Surface> poses(static_cast<std::size_t>(poseCount));
    const BallRenderer renderer(Texture(spin.softball));
    ParallelFor(poseCount, [&](int i) { poses[static_cast<std::size_t>(i)] = renderer.Render(size, Exposures(spin, i, poseCount)); });
    return poses;
}

Surface BallModels::RenderStill(const PitchSpin& spin, int size) const
{
    return BallRenderer(Texture(spin.softball)).Render(size, Exposures(spin, 0, spin.frames / spin.hold));
}

}  // namespace kovalt::assets
