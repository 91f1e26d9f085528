/*
 * Plays the batting cage, career and battle modes frame by frame and checks the training rows they
 * leave behind. A judged pitch becomes a row with the answer or cell tapped and the time it took;
 * the rows are held until the mode is left, then written in one append, and in the cage test sent
 * to the service. Because time advances by fixed frames and the clock stands still, recognition
 * times and timestamps can be compared exactly. One test goes the other way and turns a stored
 * summary into pitch counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/scene/swing_grid_scene.h"
#include "app/scene/training_scene.h"
#include "game/insight/weak_pitch_button.h"
#include "game/webservice/db_helper.h"
#include "platform/http/scripted_web_client.h"
#include "platform/time/settable_clock.h"
#include "platform/training/memory_training_log_store.h"
#include "tests/game/spawner/batting_cage_fixture.h"
#include "tests/game/spawner/career_fixture.h"

namespace kovalt {
namespace {

using testing::BattingCageFixture;
using testing::CareerFixture;

// This is 20812 days and 12 hours after the epoch, the same day number that the summary in
// WeakPitchesTest gives as today.
constexpr std::int64_t NOON = 1'798'200'000;  // 2026-12-25, about noon UTC

// Rounds to the nearest millisecond at 60 frames a second: 21 frames are 350 ms, and 34 frames are
// 566.67 ms, which gives 567. Truncating would give 566 and miss the recorded time.
int Ms(int frames) { return static_cast<int>(std::lround(frames * (1000.0 / 60.0))); }
// A tap made after `frames` frames lands in the next frame, which judges it.
int TapAfter(int frames) { return Ms(frames + 1); }

// The training log wired into a scene as the game wires it.
struct Training {
    // The store and the clock are declared before the scene built from them, so they are destroyed
    // after it.
    MemoryTrainingLogStore store;
    SettableClock clock{std::chrono::system_clock::time_point(std::chrono::seconds(NOON))};
    TrainingScene scene;

    void Build(ShellScene& shell, SceneObject& modes) {
        scene = BuildTrainingScene(shell, store, clock);
        // The caller chooses the object to listen on. Cage and career pass the mode view, while
        // the battle test passes the canvas, because its grid is built there.
        ListenForTraining(modes, scene);
    }
};

class CageTrainingTest : public BattingCageFixture {
protected:
    CageTrainingTest() {
        DBHelper::Configure(web, settings, "https://service.test");
        training.Build(shell, *shell.modeView);
    }
    // The DBHelper configuration is static, so it is cleared here, before the web client it was
    // given is destroyed with the members.
    ~CageTrainingTest() override { DBHelper::ResetForTests(); }

    // A run of one pitch of each of the level's first `count` types, at Little League.
    void StartRun(std::size_t count) {
        Open();
        auto pitches = view->ActiveProfile.Pitches.Keys();
        // Types beyond `count` are set to 0 explicitly, so the run has exactly `count` pitches
        // whatever the panel showed when it opened.
        for (std::size_t i = 0; i < pitches.size(); ++i) SetCount(pitches[i], i < count ? 1 : 0);
        Start();
    }
    ScriptedWebClient web;
    Training training;
};

// Covers the three ways a pitch can end: named right, named wrong, and not answered. The thrown
// pitch is read from the view each time, so the test does not depend on the order of the run.
TEST_F(CageTrainingTest, EachJudgedPitchIsOneRowWithItsTimeToTheFrame) {
    StartRun(3);
    StepToNextPitch();
    Step(20);
    PitchKey first = view->thrownPitch;
    ASSERT_TRUE(TapAnswer(first));

    StepToNextPitch();
    Step(33);
    PitchKey second = view->thrownPitch;
    // Picks an answer that is wrong for whichever pitch came and still has a button at this level.
    PitchKey wrong = second == PitchKey::BB2Seam ? PitchKey::BB4Seam : PitchKey::BB2Seam;
    ASSERT_TRUE(TapAnswer(wrong));
    // Only the first tap counts. The row for this pitch keeps the wrong answer and its time, and
    // the later correct tap adds no row.
    ASSERT_TRUE(TapAnswer(second)) << "a second tap on the same pitch is still a usable button";

    StepToNextPitch();
    PitchKey third = view->thrownPitch;
    // 400 frames are about 6.7 s, well past the longest Little League baseball flight of 0.7 s
    // plus the 1.5 s.
    Step(400);  // taken without an answer: the flight and the 1.5 s after it
    EXPECT_TRUE(cage.resultPanel->ActiveInHierarchy());
    EXPECT_TRUE(training.store.Rows().empty()) << "nothing is written while the mode is open";

    ASSERT_TRUE(Tap(*cage.backButton));
    Step(1);
    auto rows = training.store.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(training.store.appends, 1) << "one transaction a run";
    auto row = [](PitchKey pitch, PitchKey answer, bool right, std::optional<int> ms, std::int64_t seq) {
        TrainingRow r;
        r.seq = seq;
        r.mode = static_cast<int>(TrainingMode::BattingCage);
        r.ballType = static_cast<int>(BallType::Baseball);
        r.level = static_cast<int>(BattingLevel::LittleLeague);
        r.pitch = static_cast<int>(pitch);
        r.answer = static_cast<int>(answer);
        r.right = right;
        r.recognitionMs = ms;
        r.loggedAt = NOON;
        return r;
    };
    EXPECT_EQ(rows[0], row(first, first, true, TapAfter(20), 1));
    EXPECT_EQ(rows[1], row(second, wrong, false, TapAfter(33), 2));
    // A pitch without an answer still gets a row: not right, answer Unassigned, and no time rather
    // than a time of 0.
    EXPECT_EQ(rows[2], row(third, PitchKey::Unassigned, false, std::nullopt, 3));
    ASSERT_EQ(web.Requests().size(), 1u) << "leaving the mode sends the run";
    EXPECT_NE(web.Last().url.find("/Training/Record"), std::string::npos);
}

// The pitch is 10 frames into its flight and not yet judged when the player leaves. With no row to
// write, the store is not called at all, so even an empty append would fail here.
TEST_F(CageTrainingTest, APitchDroppedByLeavingIsNotRecorded) {
    StartRun(2);
    StepToNextPitch();
    Step(10);
    ASSERT_TRUE(Tap(*cage.backButton));
    Step(1);
    EXPECT_TRUE(training.store.Rows().empty());
    EXPECT_EQ(training.store.appends, 0);
}

// A summary where the level's first pitch is named right once in ten and the
// others nine times in ten: WORK ON MY WEAK PITCHES gives it the most.
class WeakPitchesTest : public BattingCageFixture {
protected:
    WeakPitchesTest() {
        training.store.SetSummary(
            R"({"ballType":0,"today":20812,"total":30,"pitches":[)"
            R"({"pitch":1,"recent":{"thrown":10,"right":1,"medianMs":900},"before":{"thrown":0,"right":0,"medianMs":null}},)"
            R"({"pitch":2,"recent":{"thrown":10,"right":9,"medianMs":500},"before":{"thrown":0,"right":0,"medianMs":null}},)"
            R"({"pitch":3,"recent":{"thrown":10,"right":9,"medianMs":600},"before":{"thrown":0,"right":0,"medianMs":null}}],)"
            R"("days":[],"confusion":[]})");
        training.Build(shell, *shell.modeView);
        AddTrainingToCage(cage, training.scene);
    }
    // The list runs downward from MAX_COUNT, so the selected index is subtracted to get the count:
    // index 0 stands for MAX_COUNT pitches.
    int Count(PitchKey pitch) { return PitchDropdown::MAX_COUNT - cage.countRows.at(pitch)->List()->Value(); }
    Training training;
};

TEST_F(WeakPitchesTest, TheButtonFillsTheCountsFromTheErrorRates) {
    Open();
    auto pitches = view->ActiveProfile.Pitches.Keys();
    ASSERT_EQ(pitches.size(), 3u);
    // The summary gives its poor figures to pitch 1, so the counts below hold only if that is the
    // 2 seam.
    ASSERT_EQ(pitches[0], PitchKey::BB2Seam);
    ASSERT_TRUE(Tap(cage.setupPanel->GetComponentInChildren<WeakPitchButton>()->Owner()));
    Step(1);
    // The 21 beyond the 9 given go 0.9 : 0.1 : 0.1, that is 17.2 : 1.9 : 1.9.
    EXPECT_EQ(Count(PitchKey::BB2Seam), 20);
    // Each pitch is given 3 first. Then 3 + 17.2 comes to 20 and 3 + 1.9 to 5, and 20 + 5 + 5
    // keeps the total at 30.
    EXPECT_EQ(Count(PitchKey::BB4Seam), 5);
    EXPECT_EQ(Count(PitchKey::BB4SeamChangeup), 5);
    Start();
    EXPECT_EQ(view->pitchStack.size(), 30u);
}

class CareerTrainingTest : public CareerFixture {
protected:
    CareerTrainingTest() { training.Build(shell, *shell.modeView); }
    Training training;
};

TEST_F(CareerTrainingTest, HitsAndMissesAreRowsAtTheLevelTheyWereThrownAt) {
    Open(BattingLevel::HighSchool);
    Start();
    Hit();  // 5 frames into the flight
    PitchKey hit = view->thrownPitch;
    Miss();
    // Read before the mode moves on, as the next throw would replace thrownPitch.
    PitchKey missed = view->thrownPitch;
    Step(10);
    // Leaves the mode through the navigation view, with no back button tapped; this too must write
    // the rows.
    shell.controller->LaunchNavigationView(false);
    Step(1);
    auto rows = training.store.Rows();
    ASSERT_EQ(rows.size(), 2u);
    for (const TrainingRow& r : rows) {
        EXPECT_EQ(r.mode, static_cast<int>(TrainingMode::Career));
        EXPECT_EQ(r.level, static_cast<int>(BattingLevel::HighSchool));
        // Both taps come 5 frames into the flight and are judged in the 6th, which is 100 ms.
        EXPECT_EQ(r.recognitionMs, TapAfter(5));
    }
    EXPECT_EQ(rows[0].pitch, static_cast<int>(hit));
    EXPECT_TRUE(rows[0].right);
    EXPECT_EQ(rows[1].pitch, static_cast<int>(missed));
    EXPECT_FALSE(rows[1].right);
    EXPECT_NE(rows[1].answer, rows[1].pitch);
}

// The battle grid: a tap on the pitch's cell in the strike zone is right, a
// ball let go is right, a called strike is not.
class BattleTrainingTest : public ::testing::Test {
protected:
    // The order matters: the platform needs its settings before the shell is built from it, and
    // the grid and the training log both need the shell's canvas.
    BattleTrainingTest() {
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        grid = BuildSwingGridScene(*shell.canvas);
        training.Build(shell, *shell.canvas);
        runner.Frame();
    }
    bool TapCell(int cell) { return runner.Tap(grid.cells[static_cast<std::size_t>(cell)]->Owner().Path()); }
    // The budget of 1000 frames, about 16.7 s, makes a pitch that never comes a failure instead of
    // an endless loop. The assertion ends only this helper, so the test itself carries on after
    // it.
    void StepUntilBall(int budget = 1000) {
        for (int i = 0; i < budget && !grid.hitManager->pitchActive; ++i) runner.Frame();
        ASSERT_TRUE(grid.hitManager->pitchActive);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runner.Frame();
    }

    MemorySettingsStore settings;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene, 1.0f / 60};
    ShellScene shell;
    SwingGridScene grid;
    Training training;
};

TEST_F(BattleTrainingTest, TapsAndTakenPitchesAreRowsWithTheirCells) {
    grid.hitManager->Activate(BallType::Baseball);
    // The hand comes first, then key:target for each pitch. Cell 12 is the centre, cell 0 is a
    // corner and so a ball, and cell 7 is row 1, column 2, inside the strike zone.
    ASSERT_TRUE(grid.hitManager->LoadPitches({"Right", "4:12", "2:0", "5:7"}));
    grid.hitManager->ConsumePitches();
    StepUntilBall();
    Frames(12);
    ASSERT_TRUE(TapCell(12));
    // Lets the tapped pitch finish first. StepUntilBall returns at once while a pitch is still
    // active and would otherwise find the same one again.
    Frames(30);
    StepUntilBall();
    Frames(300);  // a ball let go
    StepUntilBall();
    Frames(300);  // a strike let go
    grid.hitManager->Deactivate();
    Frames(1);

    auto rows = training.store.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(training.store.appends, 1);
    struct Expected {
        PitchKey pitch;
        int target;
        int swing;
        bool right;
        std::optional<int> ms;
    };
    // Only the first pitch is swung at; -1 means no cell was tapped. Letting the ball at cell 0 go
    // is right, letting the strike at cell 7 go is not, and neither has a time.
    const Expected expected[] = {{PitchKey::BBCurveball, 12, 12, true, TapAfter(12)},
                                 {PitchKey::BB4Seam, 0, -1, true, std::nullopt},
                                 {PitchKey::BBSlider, 7, -1, false, std::nullopt}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].mode, static_cast<int>(TrainingMode::Battle));
        EXPECT_EQ(rows[i].level, static_cast<int>(BattingLevel::Majors));
        EXPECT_EQ(rows[i].pitch, static_cast<int>(expected[i].pitch));
        // The battle player taps a cell and does not name the pitch, so the answer stays 0 even
        // when the swing is right.
        EXPECT_EQ(rows[i].answer, 0);
        EXPECT_EQ(rows[i].targetCell, expected[i].target);
        EXPECT_EQ(rows[i].swingCell, expected[i].swing);
        EXPECT_EQ(rows[i].right, expected[i].right);
        EXPECT_EQ(rows[i].recognitionMs, expected[i].ms);
    }
}

}  // namespace
}  // namespace kovalt
