// Cost of one frame of a running batting cage (stream, pitch, strike timer,
// countdown) on the real scene, by phase of the run, beside one frame of the
// shell alone measured in the same run: time and instructions, figures and
// ratios, no limits. Instructions come from the CPU's counters where the kernel
// allows them; cage_instructions.sh counts them under callgrind elsewhere, by
// the per-phase frame functions below.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/scene/batting_cage_scene.h"
#include "app/scene/shell_scene.h"
#include "bench/spawner/instruction_counter.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/player_profile.h"
#ifdef KOVALT_BENCH_DATA_DIR
#include "platform/assets/data_directory.h"
#endif
#include "platform/scene/scene.h"
#include "platform/settings/memory_settings_store.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;

enum Phase { Countdown, Flight, AnswerWindow, Gap, Shell, PhaseCount };
constexpr std::array<const char*, PhaseCount> kPhaseNames{"countdown", "ball in flight", "answer window after flight",
                                                          "gap between pitches", "shell alone (reference)"};

constexpr std::array<const char*, PhaseCount> kPhaseFunctionNames{
    "CageFrame_countdown", "CageFrame_flight", "CageFrame_answer_window", "CageFrame_gap", "CageFrame_shell"};

struct Tally {
    int frames = 0;
    double nanos = 0;
    double worstNanos = 0;
    std::uint64_t instructions = 0;
};

// One function per phase, kept whole and apart (noipa: no inlining, no merging
// of identical bodies), so a profiler can attribute each frame to its phase.
#define KOVALT_PHASE_FRAME(name) \
    __attribute__((noipa)) void name(kovalt::Scene& scene) { scene.RunFrame(kDt); }
KOVALT_PHASE_FRAME(CageFrame_countdown)
KOVALT_PHASE_FRAME(CageFrame_flight)
KOVALT_PHASE_FRAME(CageFrame_answer_window)
KOVALT_PHASE_FRAME(CageFrame_gap)
KOVALT_PHASE_FRAME(CageFrame_shell)
#undef KOVALT_PHASE_FRAME
constexpr std::array<void (*)(kovalt::Scene&), PhaseCount> kPhaseFrames{
    CageFrame_countdown, CageFrame_flight, CageFrame_answer_window, CageFrame_gap, CageFrame_shell};

void Measure(kovalt::Scene& scene, const InstructionCounter& counter, Phase phase, Tally& tally) {
    auto before = counter.Read();
    auto start = Clock::now();
    kPhaseFrames[phase](scene);
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    auto after = counter.Read();
    ++tally.frames;
    tally.nanos += ns;
    if (ns > tally.worstNanos) tally.worstNanos = ns;
    if (before && after) tally.instructions += *after - *before;
}

Phase PhaseOf(const kovalt::BattingCageView& view) {
    if (view.animator) return Flight;
    if (view.pitchActive) return AnswerWindow;
    if (view.pitchCountdown && view.pitchCountdown->IsCounting()) return Countdown;
    return Gap;
}

}  // namespace

int main(int argc, char** argv) {
    int targetPitches = 120;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--pitches") == 0) targetPitches = std::max(1, std::atoi(argv[i + 1]));
#ifdef KOVALT_BENCH_DATA_DIR
    kovalt::DataDirectory::SetRoot(KOVALT_BENCH_DATA_DIR);
#endif
    kovalt::MemorySettingsStore settings;
    settings.SetString("battingcageinit", "true");
    kovalt::KovaltMobile::Platform platform;
    platform.settings = &settings;

    auto profile = kovalt::PlayerProfile::Create();
    profile->ActiveGameType = kovalt::BallType::Baseball;
    kovalt::PlayerProfile::SetInstance(profile);
    auto career = kovalt::CareerProfile::Create();
    career->HighestLevel = kovalt::BattingLevel::Majors;
    kovalt::CareerProfile::SetInstance(career);

    kovalt::Scene scene;
    auto shell = kovalt::BuildShellScene(scene, platform);
    auto cage = kovalt::BuildBattingCageScene(shell);
    InstructionCounter counter;
    std::array<Tally, PhaseCount> tallies{};

    scene.RunFrame(kDt);  // start-up
    shell.controller->LaunchNavigationView(false);
    for (int i = 0; i < 600; ++i) Measure(scene, counter, Shell, tallies[Shell]);

    shell.controller->LaunchMode(kovalt::ModeId::BattingCage);
    scene.RunFrame(kDt);
    cage.levelList->Choose(static_cast<int>(cage.levelList->options.size()) - 1);  // the top level: six types
    // Six types, the same count each, adding up to at least the pitches asked for.
    const int perType = std::min(20, (targetPitches + 5) / 6);
    for (auto& [pitch, row] : cage.countRows)
        if (row->Owner().ActiveInHierarchy()) row->List()->Choose(kovalt::PitchDropdown::MAX_COUNT - perType);
    cage.startButton->Press();
    int pitches = 0;
    bool wasFlying = false;
    // Every other pitch answered at once: every phase many times over.
    while (!cage.resultPanel->ActiveSelf()) {
        Phase phase = PhaseOf(*cage.view);
        Measure(scene, counter, phase, tallies[phase]);
        bool flying = static_cast<bool>(cage.view->animator);
        if (flying && !wasFlying && ++pitches % 2 == 0)
            cage.play.answerButtons.at(cage.view->thrownPitch)->Owner().GetComponent<kovalt::Button>()->Press();
        wasFlying = flying;
    }

    std::printf(
        "batting cage frame benchmark: %d pitches, %d frames at 60 fps\n", pitches,
        tallies[Countdown].frames + tallies[Flight].frames + tallies[AnswerWindow].frames + tallies[Gap].frames);
    if (!counter.Available())
        std::printf("instructions: performance counters unavailable (%s)\n", counter.Unavailable().c_str());
    const Tally& reference = tallies[Shell];
    const double referenceNs = reference.nanos / reference.frames;
    const double referenceInstructions = static_cast<double>(reference.instructions) / reference.frames;
    for (int p = 0; p < PhaseCount; ++p) {
        const Tally& t = tallies[p];
        if (t.frames == 0) continue;
        double ns = t.nanos / t.frames;
        double instructions = static_cast<double>(t.instructions) / t.frames;
        std::printf("%-28s %-24s %6d frames  %9.0f ns/frame (worst %9.0f)  ratio %5.2f", kPhaseNames[p],
                    kPhaseFunctionNames[p], t.frames, ns, t.worstNanos, ns / referenceNs);
        if (counter.Available())
            std::printf("  %10.0f instructions/frame  ratio %5.2f", instructions, instructions / referenceInstructions);
        std::printf("\n");
    }
    kovalt::PlayerProfile::ResetForTests();
    kovalt::CareerProfile::ResetForTests();
    return 0;
}
