#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scene/shell_scene.h"
#include "app/scene/swing_grid_scene.h"
#include "game/core/pitch_grid.h"
#include "platform/assets/data_directory.h"
#include "platform/headless/headless_runner.h"
#include "platform/log/log.h"
#include "platform/scene/pitch_animator.h"
#include "platform/settings/memory_settings_store.h"
#include "tests/support/test_packages.h"

namespace kovalt {
namespace {

// What the battle flow will be to the hit manager: it records the back button.
class FakeBattle : public ComponentOf<FakeBattle>, public BattleCloser {
public:
    std::vector<bool> closes;
    void CloseBattle(bool forceClose) override { closes.push_back(forceClose); }
};

struct Raised {
    std::string event;
    std::uint64_t frame;
    bool operator==(const Raised&) const = default;
};
void PrintTo(const Raised& r, std::ostream* os) { *os << r.event << "@" << r.frame; }

// The swing grid on the real scene under the shell (whose sound source plays
// the calls), stepped at 60 frames a second; every event is written down with
// the frame it came in, and every ball with the frame it appeared.
class HitManagerTest : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60;
    static constexpr int GAP = 180;     // 3 s of idle time before each pitch
    static constexpr int WINDOW = 120;  // 2 s after the flight
    static constexpr int RESULT = 60;   // 1 s result display

    HitManagerTest() {
#ifdef KOVALT_TEST_DATA_DIR
        DataDirectory::SetRoot(KOVALT_TEST_DATA_DIR);
#endif
        platform.settings = &settings;
        shell = BuildShellScene(scene, platform);
        grid = BuildSwingGridScene(*shell.canvas);
        manager = grid.hitManager;
        auto& helpers = shell.canvas->AddChild("Battle");
        battle = &helpers.AddComponent<FakeBattle>();
        manager->battleManager = *battle;
        runner.Frame();
        for (auto [event, name] :
             {std::pair{&manager->OnHit(), "OnHit"}, std::pair{&manager->OnStrikeout(), "OnStrikeout"},
              std::pair{&manager->OnPitchQueueEmptied(), "OnPitchQueueEmptied"}})
            subscriptions.push_back(event->Subscribe([this, name = std::string(name)](HitManager&, const EventArgs&) {
                raised.push_back({name, Frame()});
            }));
    }

    static bool PackagesBuilt() { return testing::PackagesBuilt(); }

    // Activates a battle, loads the list and starts the run.
    void Bat(const std::vector<std::string>& pitches, BallType type = BallType::Baseball) {
        manager->Activate(type);
        ASSERT_TRUE(manager->LoadPitches(pitches));
        manager->ConsumePitches();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            runner.Frame();
            SceneObject* ball = manager->animator.Get();
            if (ball && ball != lastBall.Get()) {
                thrown.push_back(Frame());
                ballCell.push_back(ball->Parent()->Name());
            }
            lastBall = ball;
        }
    }
    std::uint64_t StepToNextPitch(int budget = 3000) {
        const std::size_t before = thrown.size();
        for (int i = 0; i < budget && thrown.size() == before; ++i) Step(1);
        EXPECT_GT(thrown.size(), before) << "no pitch within " << budget << " frames";
        return thrown.empty() ? 0 : thrown.back();
    }
    std::uint64_t Frame() const { return scene.Clock().frameCount; }
    bool TapCell(int cell) { return runner.Tap(grid.cells[static_cast<std::size_t>(cell)]->Owner().Path()); }

    static int FlightFrames(float seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-3)); }

    enum class Mark { None, Correct, Incorrect };
    Mark MarkOf(int cell) const {
        const SpawnerNode& node = *grid.cells[static_cast<std::size_t>(cell)];
        if (node.correctImage->ActiveSelf()) return Mark::Correct;
        if (node.incorrectImage->ActiveSelf()) return Mark::Incorrect;
        return Mark::None;
    }
    // The cells carrying a mark.
    std::map<int, Mark> Marks() const {
        std::map<int, Mark> marks;
        for (int cell = 0; cell < pitch_grid::CELLS; ++cell)
            if (MarkOf(cell) != Mark::None) marks[cell] = MarkOf(cell);
        return marks;
    }
    static std::map<int, Mark> BorderMarked(Mark mark) {
        std::map<int, Mark> marks;
        for (int cell : pitch_grid::BALL_ZONES) marks[cell] = mark;
        return marks;
    }
    // The strike lights lit red.
    int Lit() const {
        int lit = 0;
        for (auto& light : grid.strikeLights->hitDisplay)
            if (light && light->color == CareerTracker::LIT) ++lit;
        return lit;
    }
    std::string Clip() const { return shell.controller->AudioSource.ClipName(); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (auto* image : {grid.hitImage, grid.goodBallImage, grid.badBallImage, grid.strikeImage})
            if (image->ActiveSelf()) shown.push_back(image->Name());
        return shown;
    }

    MemorySettingsStore settings;
    KovaltMobile::Platform platform;
    Scene scene;
    HeadlessRunner runner{scene, DT};
    ShellScene shell;
    SwingGridScene grid;
    HitManager* manager = nullptr;
    FakeBattle* battle = nullptr;

    std::vector<Subscription> subscriptions;
    std::vector<Raised> raised;
    Ref<SceneObject> lastBall;
    std::vector<std::uint64_t> thrown;
    std::vector<std::string> ballCell;
};

// The curveball from a right hand, aimed at 12, starts up and left in 6; a tap
// on 12 while it flies or up to 2 s after its flight is a hit.
TEST_F(HitManagerTest, ATapOnTheEndCellDuringTheFlightOrWithinTwoSecondsIsAHit) {
    const int flight = FlightFrames(0.54f);  // the top level's curveball
    for (int tapAfter : {5, flight + WINDOW}) {
        SCOPED_TRACE(tapAfter);
        raised.clear();
        Bat({"Right", "4:12"});
        StepToNextPitch();
        EXPECT_EQ(ballCell.back(), "Cell6");
        // A tap's touch begins a frame before it lands, in the frame that follows.
        Step(tapAfter - 2);
        ASSERT_TRUE(TapCell(12));
        const auto tapped = Frame() - 1;
        EXPECT_EQ(raised, (std::vector<Raised>{{"OnHit", tapped}}));
        EXPECT_EQ(Marks(), (std::map<int, Mark>{{12, Mark::Correct}}));
        EXPECT_EQ(Shown(), std::vector<std::string>{"HitImage"});
        if (PackagesBuilt()) {
            EXPECT_EQ(Clip(), "MAJOR LEAGUE_Hit");
        }
        TapCell(13);  // only the first tap of a pitch counts
        Step(RESULT + WINDOW + 10);
        EXPECT_EQ(raised, (std::vector<Raised>{{"OnHit", tapped}, {"OnPitchQueueEmptied", tapped + RESULT}}));
        EXPECT_EQ(Lit(), 0);
        manager->Deactivate();
    }
}

TEST_F(HitManagerTest, TheBallFliesTheTopLevelsTimeAndGrowsToOneHundredAndSixtyTimesItsSize) {
    Bat({"Left", "5:12"});  // the slider from a left hand starts two cells to the right
    StepToNextPitch();
    EXPECT_EQ(ballCell.back(), "Cell14");
    SceneObject* ball = manager->animator.Get();
    ASSERT_NE(ball, nullptr);
    const float start = grid.ballTemplate->rect.scale.x;
    if (PackagesBuilt()) {
        EXPECT_EQ(ball->GetComponent<PitchAnimator>()->ControllerName(), "Animations/Baseball/BBSlider");
    }
    const int flight = FlightFrames(0.5f);
    Step(flight - 1);
    ASSERT_TRUE(manager->animator) << "in the air for the whole flight";
    EXPECT_NEAR(ball->rect.scale.x / start, HitManager::GROWTH * (flight - 1) / flight, 3.0f);
    // It ends over the target cell, two cells to the left of where it began.
    EXPECT_NEAR(ball->rect.position.x, -2 * 192.0f * (flight - 1) / flight, 8.0f);
    Step(1);
    EXPECT_FALSE(manager->animator) << "gone when the flight ends";
}

TEST_F(HitManagerTest, NoTapIsACalledStrikeWithTheEndCellMarked) {
    Bat({"Right", "4:12"});
    const auto t0 = StepToNextPitch();
    const int flight = FlightFrames(0.54f);
    Step(flight + WINDOW - 1);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Lit(), 0);
    Step(1);
    EXPECT_EQ(Lit(), 1);
    TapCell(12);  // too late: the pitch is judged
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(manager->strikeCount, 1);
    EXPECT_EQ(Marks(), (std::map<int, Mark>{{12, Mark::Correct}}));
    EXPECT_EQ(Shown(), std::vector<std::string>{"StrikeImage"});
    if (PackagesBuilt()) {
        EXPECT_EQ(Clip(), "Strike_1");
    }
    Step(RESULT);
    EXPECT_EQ(raised, (std::vector<Raised>{{"OnPitchQueueEmptied", t0 + flight + WINDOW + RESULT}}));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(HitManagerTest, ABallTakenIsARunAndABallSwungAtIsAStrikeThroughTheBallCall) {
    struct Case {
        std::string entry;
        int tap;  // -1: no tap
        std::vector<std::string> events;
        int strikes;
        std::string shown;
        std::map<int, Mark> marks;
        std::string clip;
    };
    auto swungAtBorder = BorderMarked(Mark::Incorrect);
    std::map<int, Mark> missedIntoBorder = BorderMarked(Mark::Incorrect);
    missedIntoBorder[18] = Mark::Incorrect;
    const Case cases[] = {
        {"2:0", -1, {"OnHit", "OnPitchQueueEmptied"}, 0, "GoodBallImage", BorderMarked(Mark::Correct), "BallCall"},
        {"2:24", 24, {"OnPitchQueueEmptied"}, 1, "BadBallImage", swungAtBorder, "BallCall"},
        {"2:24", 18, {"OnPitchQueueEmptied"}, 1, "StrikeImage", missedIntoBorder, "Strike_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry + " tapped on " + std::to_string(c.tap));
        raised.clear();
        Bat({"Right", c.entry});
        EXPECT_EQ(Lit(), 0) << "a new half starts with every light out";
        StepToNextPitch();
        Step(5);
        if (c.tap >= 0) {
            ASSERT_TRUE(TapCell(c.tap));
        }
        const int until = c.tap >= 0 ? 1 : FlightFrames(0.45f) + WINDOW - 5;
        Step(until);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(manager->strikeCount, c.strikes);
        EXPECT_EQ(Lit(), c.strikes);
        if (PackagesBuilt()) {
            EXPECT_EQ(Clip(), c.clip);
        }
        Step(WINDOW + RESULT);
        std::vector<std::string> events;
        for (auto& r : raised) events.push_back(r.event);
        EXPECT_EQ(events, c.events);
        manager->Deactivate();
    }
}

TEST_F(HitManagerTest, ThreeStrikesOnTheSixthPitchGiveOneStrikeoutAndNoQueueEmptiedEvent) {
    Bat({"Right", "2:12", "2:12", "2:12", "2:7", "2:7", "2:7"});
    for (int pitch = 0; pitch < 3; ++pitch) {
        StepToNextPitch();
        Step(3);
        ASSERT_TRUE(TapCell(12));
    }
    for (int pitch = 3; pitch < 6; ++pitch) StepToNextPitch();  // each taken for a called strike
    Step(FlightFrames(0.45f) + WINDOW + RESULT + 600);
    std::vector<std::string> events;
    for (auto& r : raised) events.push_back(r.event);
    EXPECT_EQ(events, (std::vector<std::string>{"OnHit", "OnHit", "OnHit", "OnStrikeout"}));
    EXPECT_EQ(Lit(), 3);
}

// The battle may take a while to close the half after a strikeout; the run must
// not go on meanwhile, or a taken ball would post a run after the strikeout.
TEST_F(HitManagerTest, TheThirdStrikeStopsTheRunAndTheStrikeoutIsRaisedOnce) {
    Bat({"Right", "2:12", "2:12", "2:12", "2:0", "2:12", "2:0"});
    for (int pitch = 0; pitch < 3; ++pitch) StepToNextPitch();
    const auto third = thrown.back();
    Step(FlightFrames(0.45f) + WINDOW + RESULT + 60 * 20);
    EXPECT_EQ(thrown.size(), 3u) << "no pitch after the strikeout";
    EXPECT_EQ(raised, (std::vector<Raised>{{"OnStrikeout", third + FlightFrames(0.45f) + WINDOW + RESULT}}));
    EXPECT_TRUE(manager->didStrikeOut);
}

TEST_F(HitManagerTest, TheGapBeforeAPitchCountsOnlyIdleTimeAndAnEmptySlotSkipsIt) {
    Bat({"Right", "2:12", "2:12", "0:7", "2:12"});
    const auto first = StepToNextPitch();
    const int flight = FlightFrames(0.45f);
    // A called strike: the flight, the 2 s window and the 1 s display are not idle time.
    const auto second = StepToNextPitch();
    EXPECT_EQ(second, first + flight + WINDOW + RESULT + GAP);
    // The empty slot takes the place of a pitch and the next follows one frame later.
    const auto third = StepToNextPitch();
    EXPECT_EQ(third, second + flight + WINDOW + RESULT + GAP + 1);
}

TEST_F(HitManagerTest, AListThatEndsWithoutACallPendingStillEndsTheHalf) {
    struct Case {
        std::vector<std::string> list;
        std::size_t pitches;
    };
    const Case cases[] = {
        {{"Right"}, 0},
        {{"Left", "0:7", "0:3"}, 0},
        {{"Right", "2:12", "0:7", "0:3"}, 1},
        // A softball pitch in a baseball battle throws no ball; the run goes on.
        {{"Right", "2:12", "-6:12"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.size());
        raised.clear();
        thrown.clear();
        Bat(c.list);
        Step(60 * 30);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0].event, "OnPitchQueueEmptied");
        EXPECT_EQ(thrown.size(), c.pitches);
        manager->Deactivate();
    }
}

TEST_F(HitManagerTest, AListFromOutsideThatCouldNotBeThrownIsRefusedWhole) {
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"Up", "2:12"},
        {"Unassigned", "2:12"},
        {"Right", "2:12", "4"},
        {"Right", "2:12", "four:12"},
        {"Right", "2:12", "2:25"},
        {"Right", "2:-1"},
        {"Right", "5:11"},  // the right-hand slider would start two cells left, off the row
        {"Right", "1:4"},   // the two-seam would start in the next row
        {"Left", "3:3"},    // the changeup would start above the grid
    };
    manager->Activate(BallType::Baseball);
    for (const auto& list : refused) {
        SCOPED_TRACE(list.empty() ? "empty" : list.back());
        log::ClearRecentLines();
        EXPECT_FALSE(manager->LoadPitches(list));
        EXPECT_TRUE(manager->pitchQueue.empty());
        auto lines = log::RecentLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().level, log::Level::Warning);
    }
    manager->Activate(BallType::Softball);
    EXPECT_FALSE(manager->LoadPitches({"Left", "-2:20"})) << "the riseball would start below the grid";
    EXPECT_TRUE(manager->LoadPitches({"1", "-2:10", "-3:12"})) << "the hand may come as its number";
    EXPECT_EQ(manager->pitchHand, PitchHand::Right);
}

TEST_F(HitManagerTest, BackClosesTheBattleAndDeactivatingEndsTheRunAndTheCells) {
    Bat({"Right", "2:12", "2:12"});
    ASSERT_TRUE(runner.Tap(grid.backButton->Owner().Path()));
    EXPECT_EQ(battle->closes, std::vector<bool>{false});
    StepToNextPitch();
    manager->Deactivate();
    EXPECT_FALSE(grid.view->ActiveSelf());
    EXPECT_FALSE(TapCell(12));
    // Shown again for the next half, nothing of the old run comes back.
    manager->Activate(BallType::Baseball);
    Step(60 * 10);
    EXPECT_EQ(thrown.size(), 1u);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(Marks().empty());
}

}  // namespace
}  // namespace kovalt
