#include "tools/kovalt-assets/ball/pitch_animations.h"

#include "game/core/enum_names.h"
#include "tools/kovalt-assets/ball/ball_models.h"
#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {

namespace {

// Sharp at the size the spawner grows the ball to on a phone screen.
constexpr int FRAME_SIZE = 256;
constexpr double FRAME_RATE = 30.0;

void AddAnimation(PackageContent& package, const std::string& name, const PitchSpin& spin, Generated& out,
                  const std::string& label)
{
    const auto poses = BallModels::Get().RenderPoses(spin, FRAME_SIZE);
    std::vector<std::vector<std::uint8_t>> png(poses.size());
    ParallelFor(static_cast<int>(poses.size()), [&](int i) { png[static_cast<std::size_t>(i)] = EncodePng(poses[static_cast<std::size_t>(i)]); });
    std::vector<int> frames;
    for (int f = 0; f < spin.frames; ++f)
        frames.push_back(f / spin.hold);
    package.AddAnimation(name, FRAME_RATE, png, frames);

    ReviewStrip strip{label, {}};
    for (int f = 0; f < spin.frames; f += spin.frames / 8)
        strip.pictures.push_back(poses[static_cast<std::size_t>(frames[static_cast<std::size_t>(f)])]);
    out.pitchStrips.push_back(std::move(strip));
}

}  // namespace

void AddPitchAnimations(Generated& out)
{
    auto& resources = out.Package("resources");
    for (const auto& spin : PitchSpins()) {
        const std::string name = EnumName(spin.pitch);
        AddAnimation(resources, std::string("Animations/") + (spin.softball ? "Softball/" : "Baseball/") + name, spin,
                     out, name);
    }
    AddAnimation(out.Package("animations/baseball"), "Unassigned", UnassignedSpin(false), out, "Unassigned (baseball)");
    AddAnimation(out.Package("animations/softball"), "Unassigned", UnassignedSpin(true), out, "Unassigned (softball)");
}

}  // namespace kovalt::assets
