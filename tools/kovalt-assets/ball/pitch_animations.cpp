#include "tools/kovalt-assets/ball/pitch_animations.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "game/core/enum_names.h"
#include "tools/kovalt-assets/ball/ball_models.h"
#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {

namespace {

// Sharp at the size the spawner grows the ball to on a phone screen.
constexpr int FRAME_SIZE = 256;
// A third into its flight, when a batter reads the spin, the ball is about 200 of
// the 1080 canvas units across: about 100 pixels in the 540-wide desktop window.
constexpr int GAME_SIZE = 100;
// Frames the contact sheet shows in a row at game size.
constexpr int STRIP_FRAMES = 12;

void AddAnimation(PackageContent& package, const std::string& name, const PitchSpin& spin, Generated& out,
                  const std::string& label)
{
    const auto frames = BallModels::Get().RenderLoop(spin, FRAME_SIZE);
    std::vector<std::vector<std::uint8_t>> png(frames.size());
    ParallelFor(static_cast<int>(frames.size()),
                [&](int i) { png[static_cast<std::size_t>(i)] = EncodePng(frames[static_cast<std::size_t>(i)]); });
    std::vector<int> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    package.AddAnimation(name, PitchCamera::FRAME_RATE, png, order);

    PitchStrip strip{label, {}, GAME_SIZE};
    for (int f = 0; f < STRIP_FRAMES; ++f)
        strip.frames.push_back(frames[static_cast<std::size_t>(f) % frames.size()]);
    out.pitchStrips.push_back(std::move(strip));
}

}  // namespace

void AddPitchAnimations(Generated& out)
{
    auto& resources = out.Package("resources");
    for (const auto& spin : PitchSpins()) {
        const std::string name = EnumName(spin.pitch);
        const std::string label = fmt::format("{}   {:.0f} rpm, {:.1f} degrees a frame, {} frames", name, spin.rpm,
                                              spin.TurnPerFrame() * 180 / M_PI, spin.frames);
        AddAnimation(resources, std::string("Animations/") + (spin.softball ? "Softball/" : "Baseball/") + name, spin,
                     out, label);
    }
    AddAnimation(out.Package("animations/baseball"), "Unassigned", UnassignedSpin(false), out, "Unassigned (baseball)");
    AddAnimation(out.Package("animations/softball"), "Unassigned", UnassignedSpin(true), out, "Unassigned (softball)");
}

}  // namespace kovalt::assets
