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

struct Job {
    std::string package;
    std::string name;
    PitchSpin spin;
    std::string label;
};

}  // namespace

void AddPitchAnimations(Generated& out) {
    std::vector<Job> jobs;
    for (const auto& spin : PitchSpins()) {
        const std::string name = EnumName(spin.pitch);
        const std::string label = fmt::format("{}   {:.0f} rpm, {:.1f} degrees a frame, {} frames", name, spin.rpm,
                                              spin.TurnPerFrame() * 180 / M_PI, spin.frames);
        jobs.push_back({"resources", std::string("Animations/") + (spin.softball ? "Softball/" : "Baseball/") + name,
                        spin, label});
    }
    jobs.push_back({"animations/baseball", "Unassigned", UnassignedSpin(false), "Unassigned (baseball)"});
    jobs.push_back({"animations/softball", "Unassigned", UnassignedSpin(true), "Unassigned (softball)"});

    // Each pitch's film is set up on one worker, then every frame of every pitch
    // is drawn and encoded on whichever worker is free; the results go to fixed
    // slots and are added in order, so the packages never depend on scheduling.
    BallModels::Get();
    std::vector<std::unique_ptr<PitchFilm>> films(jobs.size());
    ParallelFor(static_cast<int>(jobs.size()), [&](int i) {
        films[static_cast<std::size_t>(i)] = BallModels::Get().Film(jobs[static_cast<std::size_t>(i)].spin, FRAME_SIZE);
    });
    std::vector<std::pair<std::size_t, int>> tasks;
    std::vector<std::vector<Surface>> frames(jobs.size());
    std::vector<std::vector<std::vector<std::uint8_t>>> png(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        frames[i].resize(static_cast<std::size_t>(films[i]->Frames()));
        png[i].resize(frames[i].size());
        for (int f = 0; f < films[i]->Frames(); ++f) tasks.emplace_back(i, f);
    }
    ParallelFor(static_cast<int>(tasks.size()), [&](int t) {
        const auto [i, f] = tasks[static_cast<std::size_t>(t)];
        const auto slot = static_cast<std::size_t>(f);
        frames[i][slot] = films[i]->Frame(f);
        png[i][slot] = EncodePng(frames[i][slot]);
    });

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        std::vector<int> order(frames[i].size());
        std::iota(order.begin(), order.end(), 0);
        out.Package(jobs[i].package).AddAnimation(jobs[i].name, PitchCamera::FRAME_RATE, png[i], order);
        PitchStrip strip{jobs[i].label, {}, GAME_SIZE};
        for (int f = 0; f < STRIP_FRAMES; ++f)
            strip.frames.push_back(frames[i][static_cast<std::size_t>(f) % frames[i].size()]);
        out.pitchStrips.push_back(std::move(strip));
    }
}

}  // namespace kovalt::assets
