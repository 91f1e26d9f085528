// What recording a judged pitch costs a frame: a batting cage run of 60
// pitches, each named 20 frames into its flight, played on the real scene with
// the training log listening and without it, in the same process; then the
// log's own work alone (one Record per judged pitch, and the one write at the
// end of the run, which happens as the mode closes, not in a frame). Figures
// and ratios, no limits.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/scene/batting_cage_scene.h"
#include "app/scene/shell_scene.h"
#include "app/scene/training_scene.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/scene.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/time/system_clock.h"
#include "platform/training/memory_training_log_store.h"
#include "platform/training/sqlite_training_log_store.h"

namespace {

using namespace kovalt;
using Stopwatch = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;
constexpr int kPitches = 60;

struct Cage {
    explicit Cage(bool listening) {
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        cage = BuildBattingCageScene(shell);
        cage.view->randomSeed = 3;
        if (listening) {
            training = BuildTrainingScene(shell, store, clock);
            ListenForTraining(*shell.modeView, training);
        }
        scene.RunFrame(kDt);
    }
    void Open() {
        shell.controller->LaunchMode(ModeId::BattingCage);
        scene.RunFrame(kDt);
        const auto pitches = cage.view->ActiveProfile.Pitches.Keys();
        for (std::size_t i = 0; i < pitches.size(); ++i)
            cage.countRows.at(pitches[i])->List()->SetValue(PitchDropdown::MAX_COUNT - kPitches / 3);
        cage.view->StartPractice();
    }
    // One frame, naming the pitch in flight 20 frames after its release.
    double Frame() {
        SpawnerView& view = *cage.view;
        if (view.pitchActive && !view.swingTaken && ++framesInFlight == 20)
            view.OnAnswerSelected({framesInFlight % 2 == 0 ? view.thrownPitch : PitchKey::Unassigned});
        if (!view.pitchActive) framesInFlight = 0;
        auto start = Stopwatch::now();
        scene.RunFrame(kDt);
        return std::chrono::duration<double, std::nano>(Stopwatch::now() - start).count();
    }
    bool Done() const { return cage.resultPanel->ActiveInHierarchy(); }

    MemorySettingsStore settings;
    MemoryTrainingLogStore store;
    SystemClock clock;
    KovaltMobile::Platform platform;
    Scene scene;
    ShellScene shell;
    BattingCageScene cage;
    TrainingScene training;
    int framesInFlight = 0;
};

}  // namespace

int main() {
    auto profile = PlayerProfile::Create();
    PlayerProfile::SetInstance(profile);
    auto career = CareerProfile::Create();
    career->HighestLevel = BattingLevel::LittleLeague;
    CareerProfile::SetInstance(career);

    // The game has one controller at a time: the two cages take turns, three runs each.
    double nanos[2] = {0, 0};
    int frames[2] = {0, 0};
    std::size_t recorded = 0;
    for (int round = 0; round < 6; ++round) {
        const int listening = round % 2;
        Cage cage(listening == 1);
        cage.Open();
        while (!cage.Done()) {
            nanos[listening] += cage.Frame();
            ++frames[listening];
        }
        if (listening) recorded = cage.training.log->PendingRows();
    }
    const double plainFrame = nanos[0] / frames[0], listeningFrame = nanos[1] / frames[1];
    std::printf(
        "cage run of %d pitches, %d frames: %.2f us a frame without the log, %.2f us with it (%.3fx); %zu "
        "pitches recorded in a run\n",
        kPitches, frames[0] / 3, plainFrame / 1000, listeningFrame / 1000, listeningFrame / plainFrame, recorded);

    // The log's own work alone.
    Cage holder(true);
    TrainingLog& log = *holder.training.log;
    PitchJudgedEventArgs judged;
    judged.pitch = judged.answer = PitchKey::BBCurveball;
    judged.right = true;
    judged.recognitionSeconds = 0.35;
    constexpr int kCalls = 200000;
    auto start = Stopwatch::now();
    for (int i = 0; i < kCalls; ++i) log.Record(judged);
    const double recordNanos = std::chrono::duration<double, std::nano>(Stopwatch::now() - start).count() / kCalls;
    std::printf("one Record: %.0f ns, %.4f of a frame's logic (%.2f us)\n", recordNanos, recordNanos / plainFrame,
                plainFrame / 1000);

    const auto dir = std::filesystem::temp_directory_path() / ("kovalt-record-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        SqliteTrainingLogStore store(dir);
        TrainingLog disk;
        disk.store = &store;
        for (int i = 0; i < kPitches; ++i) disk.Record(judged);
        start = Stopwatch::now();
        disk.EndRun();
        std::printf("the run's one write of %d pitches to SQLite, as the mode closes: %.2f ms\n", kPitches,
                    std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    }
    std::filesystem::remove_all(dir);
    PlayerProfile::ResetForTests();
    CareerProfile::ResetForTests();
    return 0;
}
