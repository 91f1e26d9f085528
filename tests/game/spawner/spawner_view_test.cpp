/*
 * Tests the part of the spawner that modes share: drawing pitches, the loaded stack, scouting,
 * resetting and shuffling. The spawner runs inside a shell scene launched as the career mode, with
 * a small subclass that logs its callbacks and lets the stream go on. Tests start the RunSpawner
 * routine by hand and then advance frames until new balls appear. The log tells whether a pitch
 * was judged or the spawner reported itself empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/scene/shell_scene.h"
#include "app/scene/spawner_scene_parts.h"
#include "game/spawner/spawner_view.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/settings/memory_settings_store.h"

namespace kovalt {
namespace {

// A mode that writes down what the spawner asks of it and, like the career,
// resumes the stream as soon as a pitch is judged.
class RecordingSpawner : public ComponentOf<RecordingSpawner, SpawnerView> {
public:
    // The callbacks in the order they came: "hit", "strike" or "empty". A test that expects
    // silence checks that this is empty.
    std::vector<std::string> calls;
    void OnSpawnerEmpty() override { calls.push_back("empty"); }
    // The base runs first and the pause is lifted last, so a pause set by the base does not hold
    // up the next pitch.
    void OnHit(PitchKey pitch) override {
        SpawnerView::OnHit(pitch);
        calls.push_back("hit");
        spawnerPaused = false;
    }
    void CallStrike(PitchKey pitchKey) override {
        SpawnerView::CallStrike(pitchKey);
        calls.push_back("strike");
        spawnerPaused = false;
    }
};

class SpawnerViewTest : public ::testing::Test {
protected:
    // The player profile is shared by the whole process, so it is reset and given a ball type
    // before the scene is built. The window is filled while the shell is at rest and switched off,
    // and launching the mode comes last.
    SpawnerViewTest() {
        PlayerProfile::ResetForTests();
        PlayerProfile::Create()->ActiveGameType = BallType::Baseball;
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        auto& window = AddFullPanel(*shell.modeView, "Spawner");
        spawner = &window.AddComponent<RecordingSpawner>();
        spawner->viewId = ModeId::Career;
        spawner->spawnerType = SpawnerType::Career;
        // A fixed seed makes the random draws the same on each run.
        spawner->randomSeed = 3;
        auto& play = AddFullPanel(window, "Play");
        area = BuildSpawnerPlayArea(play, window, *spawner);
        window.SetActive(false);
        runner.Frame();
        shell.controller->LaunchMode(ModeId::Career);
    }
    // Clears the shared profile so that the next test does not inherit it.
    ~SpawnerViewTest() override { PlayerProfile::ResetForTests(); }

    // Frames until `count` more balls have appeared; returns their pitches.
    std::vector<PitchKey> Throw(int count) {
        // A ball already in flight at the call is not counted. The last reference is refreshed on
        // each frame, also when it is empty, so a new ball counts even if it reuses the address of
        // an earlier one. After 5000 frames, about 83 s, the loop gives up and returns what it
        // has; tests use that to prove that nothing more is thrown.
        std::vector<PitchKey> pitches;
        Ref<SceneObject> last = spawner->animator;
        for (int i = 0; i < 5000 && static_cast<int>(pitches.size()) < count; ++i) {
            runner.Frame();
            if (spawner->animator && spawner->animator.Get() != last.Get()) pitches.push_back(spawner->thrownPitch);
            last = spawner->animator;
        }
        return pitches;
    }

    MemorySettingsStore settings;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene, 1.0f / 60};
    ShellScene shell;
    RecordingSpawner* spawner = nullptr;
    SpawnerPlayArea area;
};

TEST_F(SpawnerViewTest, TheCareersTopLevelDrawsFromTheProfileWithoutEnd) {
    spawner->SetProfile(BattingLevel::Majors);
    // Nothing is loaded beforehand: at this level the pitches come from the profile, so the stack
    // stays empty and no "empty" call is expected however many are thrown.
    StartRoutine(*spawner, spawner->RunSpawner(false));
    auto pitches = Throw(12);
    ASSERT_EQ(pitches.size(), 12u);
    for (PitchKey pitch : pitches) EXPECT_TRUE(spawner->ActiveProfile.Pitches.Contains(pitch));
    // Twelve draws must give at least three different pitches; a stream stuck on one or two would
    // fail.
    EXPECT_GT(std::set<PitchKey>(pitches.begin(), pitches.end()).size(), 2u) << "drawn at random";
    EXPECT_EQ(std::count(spawner->calls.begin(), spawner->calls.end(), "empty"), 0);
    EXPECT_TRUE(spawner->pitchStack.empty());
}

TEST_F(SpawnerViewTest, ScoutedPitchesComeFromTheNarrowedProfileThenTheFullSetReturns) {
    spawner->SetProfile(BattingLevel::Majors);
    // With a single pitch left in the profile, each scouted draw has to be the slider, whatever
    // the seed.
    spawner->ActiveProfile.Pitches = PitchProfile::PitchMap{{PitchKey::BBSlider, 0.5f}};
    spawner->scoutedPitches = 2;
    StartRoutine(*spawner, spawner->RunSpawner(true));
    auto pitches = Throw(2);
    EXPECT_EQ(pitches, (std::vector<PitchKey>{PitchKey::BBSlider, PitchKey::BBSlider}));
    // Scouting is still on after the second ball. It ends when the third is thrown, and that is
    // also when the full profile returns.
    EXPECT_TRUE(spawner->isScoutingPitches);
    Throw(1);
    EXPECT_FALSE(spawner->isScoutingPitches);
    EXPECT_EQ(spawner->ActiveProfile.Pitches, PitchProfile(BallType::Baseball, BattingLevel::Majors).Pitches);
}

TEST_F(SpawnerViewTest, ResetDuringAFlightDropsThePitchUnjudgedAndThrowsNoMore) {
    spawner->SetProfile(BattingLevel::College);
    spawner->LoadSpawner({PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BBSlider});
    StartRoutine(*spawner, spawner->RunSpawner(false));
    ASSERT_EQ(Throw(1).size(), 1u);
    // Five frames into the flight the ball is still on its way, so neither a hit nor a strike has
    // been called.
    runner.Frames(5);
    spawner->ResetSpawner();
    // One frame passes before the ball is looked for under its spawn location.
    runner.Frame();
    EXPECT_EQ(area.spawnLocation->ChildCount(), 0u);
    // Two loaded pitches were left, and this waits the full 5000 frames to show that neither
    // comes.
    EXPECT_TRUE(Throw(1).empty());
    EXPECT_TRUE(spawner->calls.empty()) << "no strike for a dropped pitch, no empty spawner";
}

TEST_F(SpawnerViewTest, ACountdownThatOutlivesAResetThrowsNothing) {
    spawner->SetProfile(BattingLevel::College);
    spawner->LoadSpawner({PitchKey::BB2Seam});
    StartRoutine(*spawner, spawner->RunSpawner(false));
    // Sixty frames are one second, and the countdown takes three, so the reset falls before the
    // first ball.
    runner.Frames(60);
    spawner->ResetSpawner();
    EXPECT_TRUE(Throw(1).empty());
    EXPECT_TRUE(spawner->calls.empty());
}

TEST_F(SpawnerViewTest, TheShuffleKeepsEveryPitchAndRepeatsOnlyForAGivenSeed) {
    std::vector<PitchKey> pitches;
    for (int i = 0; i < 10; ++i) pitches.push_back(PitchKey::BB2Seam);
    // The slider starts at the back among ten equal pitches, so one look at the back tells whether
    // the shuffle moved it.
    pitches.push_back(PitchKey::BBSlider);
    spawner->randomSeed.reset();
    bool moved = false;
    // An even shuffle leaves the slider at the back one time in eleven, so a single round could
    // fail by chance. Twenty such rounds in a row practically never happen.
    for (int round = 0; round < 20 && !moved; ++round) {
        spawner->LoadSpawner(pitches);
        ASSERT_EQ(spawner->pitchStack.size(), pitches.size());
        EXPECT_EQ(std::count(spawner->pitchStack.begin(), spawner->pitchStack.end(), PitchKey::BBSlider), 1);
        moved = spawner->pitchStack.back() != PitchKey::BBSlider;
    }
    EXPECT_TRUE(moved) << "clock-seeded shuffles differ";
    spawner->randomSeed = 11;
    spawner->LoadSpawner(pitches);
    // Copied, because the next load replaces the stack it is compared with.
    auto first = spawner->pitchStack;
    spawner->LoadSpawner(pitches);
    EXPECT_EQ(spawner->pitchStack, first) << "a given seed repeats";
}

}  // namespace
}  // namespace kovalt
