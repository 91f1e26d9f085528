/*
 * Plays the batting cage frame by frame and checks when pitches are thrown, how answers are judged
 * and which panel follows. At 60 frames a second each delay is an exact number of frames, so most
 * timing checks compare a throw's recorded frame with a sum of the constants below. A run goes
 * from the setup through the countdown, then flight, answer window and gap for each pitch, and
 * ends at the result panel. The fixture writes down every new ball, and taps use up frames of
 * their own, which the sums must allow for.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/audio.h"
#include "platform/log/log.h"
#include "tests/game/spawner/batting_cage_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

class BattingCageTest : public BattingCageFixture {
protected:
    static constexpr int COUNTDOWN = 180;  // 3.0 s
    static constexpr int STRIKE = 90;      // 1.5 s after the flight
    static constexpr int COOLDOWN = 60;    // the cage's 1.0 s pause
    static constexpr int GAP = 120;        // 2.0 s between pitches

    // Little league baseball: 0.6 s for both fastballs, 0.7 s for the changeup.
    static int FlightFrames(PitchKey pitch) { return pitch == PitchKey::BB4SeamChangeup ? 42 : 36; }

    // Opens the cage at little league and keeps only the counts given.
    void StartWith(const std::map<PitchKey, int>& counts) {
        Open();
        // Count lists start at 20, so a type the test does not name has to be set to 0 explicitly
        // or it would join the run.
        for (PitchKey pitch : {PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup}) {
            auto it = counts.find(pitch);
            SetCount(pitch, it == counts.end() ? 0 : it->second);
        }
        Start();
        // Must be read straight after the tap, because it is worked out from the current frame.
        // The countdown is measured from it.
        startFrame = PressFrame();
    }

    std::string SoundPlayed() const { return shell.controller->AudioSource.ClipName(); }

    std::uint64_t startFrame = 0;
};

TEST_F(BattingCageTest, ARightAnswerDuringTheFlightIsAHitAndNoStrikeFollows) {
    // Two pitches, so that one judged pitch fills half the tracker and a second throw is left to
    // time.
    StartWith({{PitchKey::BB2Seam, 2}});
    const auto t0 = StepToNextPitch();
    EXPECT_EQ(t0, startFrame + COUNTDOWN);
    Step(10);
    ASSERT_TRUE(TapAnswer(PitchKey::BB2Seam));

    EXPECT_EQ(view->scoreCard.at(PitchKey::BB2Seam), 1);
    EXPECT_FLOAT_EQ(TrackerValue(), 0.5f);
    // The bar shows it: its fill covers half.
    EXPECT_FLOAT_EQ(cage.tracker->Owner().FindChild("Fill")->GetComponent<Image>()->fillAmount, 0.5f);
    EXPECT_EQ(Marks(), Marked({{PitchKey::BB2Seam, Mark::Correct}}));
    if (PackagesBuilt()) {
        EXPECT_EQ(SoundPlayed(), "LITTLE LEAGUE_Hit");
    }

    // The marks stay for the cage's one-second pause (the tap's last frame was its first).
    Step(COOLDOWN - 2);
    EXPECT_EQ(MarkOf(PitchKey::BB2Seam), Mark::Correct);
    // The tap's last frame, the 58 stepped above and this one make the 60 frames of the pause,
    // after which the marks are cleared.
    Step(1);
    EXPECT_EQ(Marks(), Marked({}));

    // A hit ends the strike timer as soon as the flight ends; the gap runs from there.
    const auto t1 = StepToNextPitch();
    // With a flight of 36 frames this is t0 + 156. The pause that shows the marks adds nothing
    // after a hit, unlike after a strike.
    EXPECT_EQ(t1, t0 + FlightFrames(PitchKey::BB2Seam) + GAP);
    EXPECT_FLOAT_EQ(TrackerValue(), 0.5f) << "no strike was recorded for the hit pitch";
    EXPECT_EQ(view->scoreCard.at(PitchKey::BB2Seam), 1);
}

TEST_F(BattingCageTest, NoAnswerIsAStrikeOneAndAHalfSecondsAfterTheFlightWithOnlyTheRightButtonMarked) {
    // The second pitch keeps the run going after the strike, so the wait before the next throw can
    // be measured.
    StartWith({{PitchKey::BB4SeamChangeup, 2}});
    const auto t0 = StepToNextPitch();
    const int flight = FlightFrames(PitchKey::BB4SeamChangeup);
    // The changeup flies for 42 frames: after 41 the ball is still there, and one more removes it.
    Step(flight - 1);
    EXPECT_TRUE(view->animator) << "the ball flies for the whole flight time";
    Step(1);
    EXPECT_FALSE(view->animator) << "the ball is gone when the flight ends";

    Step(STRIKE - 1);
    EXPECT_EQ(TrackerValue(), 0.0f);
    EXPECT_EQ(Marks(), Marked({}));
    // The strike falls at t0 + 42 + 90 = t0 + 132. The next throw then waits for the pause of 60
    // and the gap of 120, so it comes at t0 + 312.
    Step(1);
    EXPECT_EQ(Frame(), t0 + flight + STRIKE);
    EXPECT_FLOAT_EQ(TrackerValue(), 0.5f);
    EXPECT_EQ(Marks(), Marked({{PitchKey::BB4SeamChangeup, Mark::Correct}}));
    EXPECT_EQ(view->scoreCard.at(PitchKey::BB4SeamChangeup), 0);

    // The cage's pause, then the two-second gap.
    EXPECT_EQ(StepToNextPitch(), t0 + flight + STRIKE + COOLDOWN + GAP);
}

TEST_F(BattingCageTest, TheAnswerWindowRunsFromTheThrowToOneAndAHalfSecondsAfterTheFlight) {
    StartWith({{PitchKey::BB2Seam, 2}});
    const auto t0 = StepToNextPitch();
    // Steps to t0 + 124. The touch begins in frame t0 + 125 and presses as the next one starts,
    // just ahead of the strike due at t0 + 126.
    Step(36 + STRIKE - 1 - TAP_LEAD);  // the tap lands in the last frame of the window
    ASSERT_TRUE(TapAnswer(PitchKey::BB2Seam));
    EXPECT_EQ(view->scoreCard.at(PitchKey::BB2Seam), 1) << "a right answer after the flight is still a hit";

    // The hit ends the strike timer on the next frame, and its end starts the gap.
    const auto t1 = StepToNextPitch();
    // This is t0 + 246: even a hit at the very end of the window is followed by the gap alone,
    // without the 60-frame pause.
    EXPECT_EQ(t1, t0 + 36 + STRIKE + GAP);
    Step(36 + STRIKE);  // the window has closed with a strike
    // Both pitches of the run are judged now, one as a hit and one as a strike. The tracker counts
    // judged pitches, not hits.
    ASSERT_FLOAT_EQ(TrackerValue(), 1.0f);
    // The result is not checked, because the run is over and its buttons may no longer be there to
    // tap.
    TapAnswer(PitchKey::BB2Seam);
    EXPECT_EQ(view->scoreCard.at(PitchKey::BB2Seam), 1) << "too late";
}

TEST_F(BattingCageTest, OnlyTheFirstAnswerOfAnAnswerablePitchCounts) {
    StartWith({{PitchKey::BB2Seam, 1}, {PitchKey::BB4Seam, 1}});
    // Well inside the countdown of 180 frames, so no pitch is in play yet.
    Step(100);
    TapAnswer(PitchKey::BB2Seam);  // during the countdown
    EXPECT_EQ(TrackerValue(), 0.0f);
    EXPECT_EQ(Marks(), Marked({}));

    StepToNextPitch();
    // The order is shuffled, so the test asks which of the two came first.
    const PitchKey pitch = view->thrownPitch;
    Step(5);
    // The changeup has a count of 0 in this run, so it is the wrong answer whichever pitch was
    // thrown.
    ASSERT_TRUE(TapAnswer(PitchKey::BB4SeamChangeup));
    EXPECT_EQ(Marks(), Marked({{pitch, Mark::Correct}, {PitchKey::BB4SeamChangeup, Mark::Incorrect}}));
    EXPECT_FLOAT_EQ(TrackerValue(), 0.5f);
    if (PackagesBuilt()) {
        EXPECT_EQ(SoundPlayed(), "Miss");
    }

    Step(1);
    TapAnswer(pitch);
    // Goes five frames beyond the moment an unanswered pitch would be called a strike, which is
    // where a second judgement would show.
    Step(FlightFrames(pitch) + STRIKE + 5);
    EXPECT_EQ(view->scoreCard.at(pitch), 0) << "a second answer is ignored";
    EXPECT_FLOAT_EQ(TrackerValue(), 0.5f) << "the judged pitch is not called again when its time runs out";
    // At most 141 frames have passed since the throw, while even after a hit the next ball would
    // not come before t0 + 156.
    EXPECT_EQ(thrown.size(), 1u);
}

TEST_F(BattingCageTest, TheGapCountsOnlyWhileUnpausedAndNoPitchIsActive) {
    StartWith({{PitchKey::BB2Seam, 3}});
    const auto t0 = StepToNextPitch();
    // Unpaused with the pitch still in the air: the gap must not start.
    Step(5);
    // Sets the flag directly, as if the cage had lifted its pause too early.
    view->spawnerPaused = false;
    const auto t1 = StepToNextPitch();
    // The sum is t0 + 306, the same as for an undisturbed strike, so the early change gained no
    // time.
    EXPECT_EQ(t1, t0 + 36 + STRIKE + COOLDOWN + GAP);

    // Paused for ten seconds a second into the gap: the gap resumes where it stopped.
    Step(36 + STRIKE + COOLDOWN + 60);
    // The gap has used 60 of its 120 frames here. The 600 frames of pause must not count, which
    // leaves 60 after it is lifted.
    view->spawnerPaused = true;
    Step(600);
    EXPECT_EQ(thrown.size(), 2u);
    view->spawnerPaused = false;
    const auto resumed = Frame();
    EXPECT_EQ(StepToNextPitch(), resumed + 60);
}

TEST_F(BattingCageTest, AStackOfOnePitchThrowsOnePitchThenShowsTheResult) {
    StartWith({{PitchKey::BB4Seam, 1}});
    const auto t0 = StepToNextPitch();
    EXPECT_EQ(view->thrownPitch, PitchKey::BB4Seam);
    // One frame short of the strike at t0 + 126. The result appears in that very frame, since no
    // pause or gap follows the last pitch.
    Step(36 + STRIKE - 1);
    EXPECT_TRUE(cage.playPanel->ActiveSelf());
    Step(1);
    EXPECT_EQ(Frame(), t0 + 36 + STRIKE);
    EXPECT_FALSE(cage.playPanel->ActiveSelf());
    EXPECT_TRUE(cage.resultPanel->ActiveSelf());
    EXPECT_TRUE(cage.resultRows.at(PitchKey::BB4Seam)->Owner().ActiveSelf());
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB4Seam)->ResultText->text, "0");
    // A type of the mix with a count of 0 reads 0; a type the level does not throw has no row.
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB2Seam)->ResultText->text, "0");
    EXPECT_TRUE(cage.resultRows.at(PitchKey::BB2Seam)->Owner().ActiveSelf());
    EXPECT_FALSE(cage.resultRows.at(PitchKey::BBSlider)->Owner().ActiveSelf());
    EXPECT_FALSE(cage.resultRows.at(PitchKey::SB4Seam)->Owner().ActiveInHierarchy());
    Step(1000);
    // Compares the whole record, frame included, so a repeated or late throw in the extra 1000
    // frames would fail.
    EXPECT_EQ(thrown, (std::vector<ThrownPitch>{{t0, PitchKey::BB4Seam}}));
}

TEST_F(BattingCageTest, AtTheTopLevelTheRunStillEndsWithItsLastPitch) {
    Open(BallType::Baseball, BattingLevel::Majors);
    ChooseLevel("MAJOR LEAGUE");
    for (PitchKey pitch : BaseballPitchOrder()) SetCount(pitch, pitch == PitchKey::BBSlider ? 1 : 0);
    // Drops what the set-up logged, so the check for warnings covers only the run.
    log::ClearRecentLines();
    Start();
    // Fifty seconds, far more than one pitch needs, so anything still going on after the last
    // pitch has time to show.
    Step(3000);
    EXPECT_EQ(thrown.size(), 1u);
    EXPECT_TRUE(cage.resultPanel->ActiveSelf());
    for (const auto& line : log::RecentLines()) EXPECT_NE(line.level, log::Level::Warning) << line.text;
}

TEST_F(BattingCageTest, TwentyOfThreeTypesThrowsSixtyShuffledPitchesAndTheResultFollowsTheLast) {
    Open();
    // Set before the run starts, so that the shuffle comes out the same each time.
    view->randomSeed = 7;
    Start();  // every row starts at "20"
    std::map<PitchKey, int> counts;
    std::uint64_t resultDue = 0;
    for (int i = 0; i < 60; ++i) {
        const auto t = StepToNextPitch();
        // The 31st ball has just appeared, so exactly 30 pitches are behind it and the tracker
        // stands at 30 / 60.
        if (i == 30) {
            EXPECT_NEAR(TrackerValue(), 0.5f, 1e-5) << "30 of 60 pitches judged";
        }
        const PitchKey pitch = view->thrownPitch;
        ++counts[pitch];
        // Only four-seamers are answered, right away.
        if (pitch == PitchKey::BB4Seam) {
            Step(10);
            ASSERT_TRUE(TapAnswer(pitch));
            // A hit is settled when the flight ends, a strike 90 frames later. The value is
            // overwritten for each pitch, so after the loop it holds the due frame of the last
            // one.
            resultDue = t + FlightFrames(pitch);
        } else {
            resultDue = t + FlightFrames(pitch) + STRIKE;
        }
    }
    EXPECT_EQ(counts, (std::map<PitchKey, int>{
                          {PitchKey::BB2Seam, 20}, {PitchKey::BB4Seam, 20}, {PitchKey::BB4SeamChangeup, 20}}));
    std::vector<PitchKey> order;
    for (auto& t : thrown) order.push_back(t.pitch);
    // An unshuffled stack would list the three types in blocks; sorted blocks are what this rules
    // out.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end())) << "the stack is shuffled";

    while (Frame() < resultDue - 1) Step(1);
    EXPECT_FALSE(cage.resultPanel->ActiveSelf());
    Step(1);
    EXPECT_TRUE(cage.resultPanel->ActiveSelf());
    // Sixty small steps may not add up to exactly 1 in floating point, hence the tolerance.
    EXPECT_NEAR(TrackerValue(), 1.0f, 1e-5);
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB2Seam)->ResultText->text, "0");
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB4Seam)->ResultText->text, "20");
    EXPECT_EQ(cage.resultRows.at(PitchKey::BB4SeamChangeup)->ResultText->text, "0");
    EXPECT_FALSE(cage.resultRows.at(PitchKey::BBSlider)->Owner().ActiveSelf());
    Step(1000);
    EXPECT_EQ(thrown.size(), 60u);
}

TEST_F(BattingCageTest, TheLevelListReachesTheHighestCareerLevel) {
    struct Case {
        BattingLevel highest;
        std::vector<std::string> levels;
    };
    for (const auto& c : std::vector<Case>{
             {BattingLevel::LittleLeague, {"LITTLE LEAGUE"}},
             {BattingLevel::College, {"LITTLE LEAGUE", "HIGHSCHOOL", "COLLEGE"}},
             {BattingLevel::Majors, {"LITTLE LEAGUE", "HIGHSCHOOL", "COLLEGE", "MINOR LEAGUE", "MAJOR LEAGUE"}},
         }) {
        // Each round signs in a new career on the same scene. The cage is left at the end of the
        // round so that the next one opens it afresh and rebuilds the list.
        Open(BallType::Baseball, c.highest);
        EXPECT_EQ(cage.levelList->options, c.levels);
        // The list starts at the lowest level however far the career has come.
        EXPECT_EQ(cage.levelList->ShownText(), "LITTLE LEAGUE");
        ASSERT_TRUE(Tap(*cage.backButton));
        Step(1);
    }
}

TEST_F(BattingCageTest, ChangingTheLevelShowsOnlyTheCountListsOfItsPitches) {
    Open(BallType::Baseball, BattingLevel::Majors);
    // Asks for visibility through the hierarchy, so a row inside a hidden parent counts as hidden.
    auto shownRows = [&] {
        std::vector<PitchKey> shown;
        for (auto& [pitch, row] : cage.countRows)
            if (row->Owner().ActiveInHierarchy()) shown.push_back(pitch);
        return shown;
    };
    EXPECT_EQ(shownRows(), (std::vector<PitchKey>{PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup}));
    ChooseLevel("COLLEGE");
    EXPECT_EQ(view->difficultyText->text, "COLLEGE");
    EXPECT_EQ(shownRows(), (std::vector<PitchKey>{PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup,
                                                  PitchKey::BBCurveball, PitchKey::BBSlider}));
    // Goes down a level after going up, so the slider's row has to disappear again and not just
    // stay unshown.
    ChooseLevel("HIGHSCHOOL");
    EXPECT_EQ(shownRows(), (std::vector<PitchKey>{PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup,
                                                  PitchKey::BBCurveball}));

    // The hidden slider row still says "20", and is not thrown.
    for (PitchKey pitch : {PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup}) SetCount(pitch, 0);
    SetCount(PitchKey::BBCurveball, 1);
    Start();
    StepToNextPitch();
    // Long enough for further throws: if the hidden row's 20 sliders were in the stack, more than
    // one pitch would be recorded.
    Step(2000);
    EXPECT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown.front().pitch, PitchKey::BBCurveball);
    EXPECT_TRUE(cage.resultPanel->ActiveSelf());
}

TEST_F(BattingCageTest, ASoftballPlayerSeesOnlySoftballListsButtonsAndResults) {
    Open(BallType::Softball, BattingLevel::LittleLeague);
    for (auto& [pitch, row] : cage.countRows)
        EXPECT_EQ(row->Owner().ActiveInHierarchy(),
                  pitch == PitchKey::SB4Seam || pitch == PitchKey::SBDropball || pitch == PitchKey::SBChangeup)
            << static_cast<int>(pitch);
    EXPECT_EQ(cage.countRows.at(PitchKey::SBDropball)->pitchLabel->text, "DROPBALL");
    SetCount(PitchKey::SB4Seam, 0);
    SetCount(PitchKey::SBChangeup, 0);
    SetCount(PitchKey::SBDropball, 1);
    Start();
    // Little league has no riseball row above, yet its answer button is shown. The buttons follow
    // the sport, while the rows follow the level.
    EXPECT_TRUE(cage.play.answerButtons.at(PitchKey::SBRiseball)->Owner().ActiveInHierarchy());
    EXPECT_FALSE(cage.play.answerButtons.at(PitchKey::BB4Seam)->Owner().ActiveInHierarchy());
    StepToNextPitch();
    Step(10);
    ASSERT_TRUE(TapAnswer(PitchKey::SBDropball));
    // The only pitch was hit, so the run ends with its flight and the result is up well within
    // these frames.
    Step(200);
    EXPECT_TRUE(cage.resultPanel->ActiveSelf());
    EXPECT_EQ(cage.resultRows.at(PitchKey::SBDropball)->ResultText->text, "1");
    EXPECT_FALSE(cage.resultRows.at(PitchKey::BB2Seam)->Owner().ActiveInHierarchy());
}

TEST_F(BattingCageTest, WithEveryCountAtZeroTheStartControlIsUnusable) {
    Open();
    // These three are all the types little league baseball throws, so the stack would be empty.
    for (PitchKey pitch : {PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup}) SetCount(pitch, 0);
    EXPECT_FALSE(cage.startButton->IsUsable());
    EXPECT_FALSE(Tap(*cage.startButton));
    view->StartPractice();  // even when called directly, no run of no pitches starts
    EXPECT_TRUE(cage.setupPanel->ActiveSelf());
    // More than three countdowns long, so a run started by mistake would have thrown by now.
    Step(600);
    EXPECT_TRUE(thrown.empty());
    // A single pitch of one type is enough to make the control usable again.
    SetCount(PitchKey::BB4Seam, 1);
    EXPECT_TRUE(cage.startButton->IsUsable());
}

TEST_F(BattingCageTest, TheInstructionsShowOnTheFirstVisitOnlyAndCoverTheSetupUntilDismissed) {
    // Leaves the stored key unset; Open would write it and keep the instructions away.
    OpenFirstVisit();
    EXPECT_TRUE(cage.instructionsModal->ActiveSelf());
    EXPECT_TRUE(cage.clearModalButton->IsUsable());
    // Already stored while the instructions are still up, so leaving without dismissing them
    // counts as a visit too.
    EXPECT_EQ(settings.GetString("battingcageinit"), "true");
    EXPECT_FALSE(Tap(*cage.startButton));
    // The tap must fail because something in the cage's own window lies on top, not because the
    // control is missing or unusable.
    EXPECT_NE(runner.TapProblem().find("is covered by Canvas/ModeView/BattingCage/"), std::string::npos)
        << runner.TapProblem();
    EXPECT_TRUE(cage.setupPanel->ActiveSelf());
    ASSERT_TRUE(Tap(*cage.clearModalButton));
    EXPECT_TRUE(Tap(*cage.startButton));
    EXPECT_FALSE(cage.instructionsModal->ActiveSelf());
    EXPECT_FALSE(cage.clearModalButton->Owner().ActiveSelf());

    ASSERT_TRUE(Tap(*cage.backButton));
    Step(1);
    // The settings store is the same one, so this second visit finds the key.
    shell.controller->LaunchMode(ModeId::BattingCage);
    Step(1);
    EXPECT_FALSE(cage.instructionsModal->ActiveSelf());
}

TEST_F(BattingCageTest, TheCagePlaysItsAmbientLoopAndLeavingRestoresTheShells) {
    Open();
    // A reference to the shell's own source, so the check after leaving sees the clip that
    // replaced the cage's.
    auto& background = shell.controller->BackgroundSource;
    EXPECT_EQ(background.ClipName(), Audio::SECURETHEBEAT);
    EXPECT_TRUE(background.IsPlaying());
    ASSERT_TRUE(Tap(*cage.backButton));
    EXPECT_EQ(shell.controller->activeViewId, ViewId::Navigation);
    EXPECT_EQ(background.ClipName(), Audio::CHATTER);
}

TEST_F(BattingCageTest, LeavingDuringARunDropsItAndReturningShowsTheSetup) {
    StartWith({{PitchKey::BB2Seam, 3}});
    StepToNextPitch();
    Step(10);
    ASSERT_TRUE(Tap(*cage.backButton));
    EXPECT_FALSE(cage.window->ActiveSelf());
    // The pitches still waiting are dropped as soon as the cage is left; the ball's object is
    // checked one frame later.
    EXPECT_TRUE(view->pitchStack.empty());
    Step(1);
    EXPECT_EQ(cage.play.spawnLocation->ChildCount(), 0u) << "the ball in flight is gone";

    shell.controller->LaunchMode(ModeId::BattingCage);
    // Would be ample for the two pitches that were left, so a timer surviving from the old run
    // would show up as a second throw or an open play panel.
    Step(2000);
    EXPECT_TRUE(cage.setupPanel->ActiveSelf());
    EXPECT_FALSE(cage.playPanel->ActiveSelf());
    EXPECT_EQ(thrown.size(), 1u);
}

TEST_F(BattingCageTest, PractisingAgainKeepsTheLevelAndStartsAFreshRun) {
    Open(BallType::Baseball, BattingLevel::College);
    ChooseLevel("HIGHSCHOOL");
    // Clears the other three types that high school throws, leaving a run of one curveball.
    for (PitchKey pitch : {PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup}) SetCount(pitch, 0);
    SetCount(PitchKey::BBCurveball, 1);
    Start();
    StepToNextPitch();
    Step(10);
    TapAnswer(PitchKey::BBCurveball);
    Step(100);
    ASSERT_TRUE(cage.resultPanel->ActiveSelf());
    ASSERT_TRUE(Tap(*cage.practiceAgainButton));
    EXPECT_TRUE(cage.setupPanel->ActiveSelf());
    EXPECT_EQ(cage.levelList->ShownText(), "HIGHSCHOOL");
    Start();
    // Read again by hand, because this test starts its runs without StartWith.
    startFrame = PressFrame();
    EXPECT_EQ(TrackerValue(), 0.0f);
    // The curveball was answered in the first run, so the 0 shows that the score card was cleared
    // and not carried over.
    EXPECT_EQ(view->scoreCard.at(PitchKey::BBCurveball), 0);
    EXPECT_EQ(StepToNextPitch(), startFrame + COUNTDOWN) << "the old run's pause does not shorten the countdown";
}

}  // namespace
}  // namespace kovalt
