/*
 * Plays the stadium game from the study screen through countdown, flight, answer and result to the
 * sponsor's card or the third strike, and checks the frame on which each change comes. Keys go in
 * through the headless runner, and the fixture notes pitches and countdowns while it steps, so the
 * tests compare those notes with moments reckoned from a key press. Since a moment is a frame
 * count, stepping one frame more or less than stated breaks the sums. The last two tests leave the
 * timing aside and look at the single controller and at the manager's table of screens.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/pitch_animator.h"
#include "tests/game/jumbo/jumbo_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;

// The constants are frames at the fixture's 60 a second. RESULT is counted from the key and so
// includes DELAY, which leaves the picture up for 90 - 30 = 60 frames. A wrong answer keyed as
// soon as the answer screen shows puts 180 + 60 + 90 = 330 frames between one countdown and the
// next.
class JumboFlowTest : public JumboFixture {
protected:
    static constexpr int COOLDOWN = 180;  // 3.0 s of countdown before each pitch
    static constexpr int FLIGHT = 60;     // 1.0 s
    static constexpr int DELAY = 30;      // 0.5 s from the answer to its picture
    static constexpr int RESULT = 90;     // 1.5 s from the answer to the end of its picture

    // Plays to the answer screen of the next pitch and keys an answer; returns the moment of the key.
    std::uint64_t AnswerNext(KeyCode key) {
        // Returns at once if an answer screen is already showing. After an earlier answer, step to
        // the end of its result first, or the key would fall on the old pitch.
        StepToAnswers();
        return Press(key);
    }
};

TEST_F(JumboFlowTest, SpaceHeldStartsPlayOnceAndTheFirstPitchIsTheFourSeamerThreeSecondsLater) {
    ASSERT_EQ(ActiveView(), ViewId::Study);
    EXPECT_TRUE(screens.study->Owner().ActiveSelf());
    EXPECT_FALSE(play->Owner().ActiveSelf());

    // Held for half a second: the study screen is gone after the first frame,
    // so play starts once and its clock is not restarted.
    const auto started = Frame();
    // The key goes down without Press, which would let it up again after one frame.
    runner.KeyDown(KeyCode::Space);
    Step(1);
    EXPECT_EQ(ActiveView(), ViewId::Play);
    Step(29);
    runner.KeyUp(KeyCode::Space);
    EXPECT_FALSE(screens.study->Owner().ActiveSelf());

    EXPECT_EQ(StepToNextPitch(), started + COOLDOWN);
    EXPECT_EQ(thrown, (std::vector<Thrown>{{started + COOLDOWN, PitchKey::FourSeamFB}}));
    // The fixture enters the moment before the frame in which it first saw the counting, so a
    // countdown seen in frame started + 1 is noted as started. A restart while Space was held
    // would have added a second entry.
    EXPECT_EQ(countdowns, std::vector<std::uint64_t>{started}) << "one countdown, from the frame play began";
}

TEST_F(JumboFlowTest, TheCountdownShowsThreeTwoOneAndStartAtItsHalfSeconds) {
    StartPlay();
    const auto& countdown = *play->Countdown;
    // Joins the names of whatever is showing, so two numbers on screen together would read as "32"
    // and fail, where a check of the expected one alone would pass.
    auto step = [&] {
        std::string shown;
        for (const auto* object : {&countdown.Three, &countdown.Two, &countdown.One, &countdown.Start})
            if (Shown(*object)) shown += object->Get()->Name();
        return shown.empty() ? "-" : shown;
    };
    // Frames after Space, and what shows then.
    const std::vector<std::pair<int, std::string>> timeline{{1, "-"},       {29, "-"},      {30, "3"},  {59, "3"},
                                                            {60, "2"},      {89, "2"},      {90, "1"},  {119, "1"},
                                                            {120, "Start"}, {149, "Start"}, {150, "-"}, {179, "-"}};
    for (const auto& [frame, expected] : timeline) {
        StepTo(playStarted + frame);
        EXPECT_EQ(step(), expected) << frame << " frames after Space";
        EXPECT_TRUE(countdown.IsCounting()) << frame;
        EXPECT_TRUE(thrown.empty()) << frame;
    }
    // The timeline ended at frame 179, so this is frame 180, the full three seconds.
    Step(1);
    EXPECT_FALSE(countdown.IsCounting()) << "the countdown ends as the pitch is thrown";
    EXPECT_FALSE(countdown.firstShown || countdown.secondShown || countdown.thirdShown || countdown.startShown);
    EXPECT_EQ(thrown.size(), 1u);
}

TEST_F(JumboFlowTest, TheBallSpinsItsPitchAndGrowsFifteenfoldOverOneSecondThenTheAnswerScreenShows) {
    StartPlay();
    const auto at = StepToNextPitch();
    SceneObject* ball = play->ball.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Parent(), play->PitchSpawner.Get());
    // The animation's name is checked only where the data packages are built; the rest of the test
    // runs without them.
    if (PackagesBuilt()) {
        EXPECT_EQ(ball->GetComponent<PitchAnimator>()->ControllerName(), "Animations/Baseball/BB4Seam");
    }

    // Growth is measured against the scale of the pitch's own template, so the expected factors
    // hold whatever size that template has.
    const float start = play->FourSeamFB->rect.scale.x;
    std::vector<float> scales;
    // The ball is read only while the play screen still refers to it, and its scale is taken
    // before each step. Entry 0 is therefore the frame of the throw, where the factor is 1.
    while (play->ball.Get() == ball) {
        scales.push_back(ball->rect.scale.x / start);
        EXPECT_FALSE(Shown(play->SwingView)) << "no answers while the ball flies";
        Step(1);
    }
    EXPECT_EQ(Frame(), at + FLIGHT) << "the flight lasts one second";
    ASSERT_EQ(scales.size(), static_cast<std::size_t>(FLIGHT));
    // The growth is even: entry 30 is 1 + 14 * 30 / 60 = 8. The last entry, 59, is about 14.77,
    // because the ball is gone on the frame that would reach 15.
    for (std::size_t i = 0; i < scales.size(); ++i)
        EXPECT_NEAR(scales[i], 1 + 14 * static_cast<float>(i) / FLIGHT, 1e-3) << "frame " << i;
    EXPECT_TRUE(Shown(play->SwingView));
    EXPECT_EQ(play->PitchSpawner->ChildCount(), 0u) << "the ball is gone";
    EXPECT_TRUE(play->pitchActive) << "the pitch waits for its answer";
}

TEST_F(JumboFlowTest, ARightKeyShowsItsBorderThenTheWinPictureThenTheSponsorAndNoFurtherPitch) {
    StartPlay();
    const auto key = AnswerNext(KeyCode::Alpha2);
    // Borders are numbered from zero, so key 2 lights border 1. It shows in the frame that sees
    // the key, well before the picture.
    EXPECT_TRUE(BorderShown(1));
    EXPECT_EQ(BordersShown(), 1);

    // Checking the frame before as well as the frame itself pins the change to exactly 30 frames
    // after the key; the switch to the sponsor is pinned the same way at 89 and 90.
    StepTo(key + DELAY - 1);
    EXPECT_FALSE(Shown(play->WinView));
    Step(1);
    EXPECT_TRUE(Shown(play->WinView));
    EXPECT_FALSE(Shown(play->StrikeView));
    if (PackagesBuilt()) {
        EXPECT_EQ(CallPlayed(), "MAJOR LEAGUE_Hit");
    }

    StepTo(key + RESULT - 1);
    EXPECT_EQ(ActiveView(), ViewId::Play);
    Step(1);
    EXPECT_EQ(ActiveView(), ViewId::Ad);
    EXPECT_TRUE(screens.ad->Owner().ActiveInHierarchy());
    EXPECT_FALSE(play->Owner().ActiveSelf());

    EXPECT_FALSE(Shown(play->OutView));
    // The game stays with the sponsor: no countdown, no pitch.
    Step(600);
    EXPECT_EQ(ActiveView(), ViewId::Ad);
    EXPECT_EQ(thrown.size(), 1u);
    EXPECT_EQ(countdowns.size(), 1u);
}

TEST_F(JumboFlowTest, AWrongKeyShowsTheStrikeAndTheNextPitchFollowsAfterItsCountdown) {
    StartPlay();
    const auto key = AnswerNext(KeyCode::Alpha1);
    EXPECT_TRUE(BorderShown(0));
    StepTo(key + DELAY);
    EXPECT_TRUE(Shown(play->StrikeView));
    EXPECT_FALSE(Shown(play->WinView));
    if (PackagesBuilt()) {
        EXPECT_EQ(CallPlayed(), "Strike_1");
    }

    StepTo(key + RESULT);
    // The strike, the answer screen and the border go together, so nothing of the old answer is
    // left over when the next countdown begins.
    EXPECT_FALSE(Shown(play->StrikeView));
    EXPECT_FALSE(Shown(play->SwingView));
    EXPECT_EQ(BordersShown(), 0);
    EXPECT_EQ(ActiveView(), ViewId::Play);

    // The spawner sees the pitch over on the frame after the result ends:
    // 1.5 s after the key the countdown begins, and 3 s later the two-seamer comes.
    const auto next = StepToNextPitch();
    ASSERT_EQ(countdowns.size(), 2u);
    EXPECT_EQ(countdowns[1], key + RESULT);
    // That is 90 + 180 = 270 frames after the key.
    EXPECT_EQ(next, key + RESULT + COOLDOWN);
    EXPECT_EQ(thrown.back().pitch, PitchKey::TwoSeamFB);
}

TEST_F(JumboFlowTest, ThreeWrongAnswersLeaveThePlayScreenWithNoPitchAndNoCountdown) {
    StartPlay();
    std::vector<std::string> calls, counts;
    // Each key has to be wrong for its own pitch. Key 1 is the two-seamer's and key 2 the
    // four-seamer's, so 1 misses the opening four-seamer and 3 misses the two-seamer that follows.
    for (KeyCode wrong : {KeyCode::Alpha1, KeyCode::Alpha3, KeyCode::Alpha3}) {
        EXPECT_FALSE(Shown(play->OutView)) << "play is not over before the third strike";
        const auto key = AnswerNext(wrong);
        StepTo(key + DELAY);
        // The count is read while the strike picture is up, before the result ends.
        counts.push_back(play->StrikeCount->text);
        StepTo(key + RESULT);
        calls.push_back(CallPlayed());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"STRIKE 1 OF 3", "STRIKE 2 OF 3", "STRIKE 3 OF 3"}));
    EXPECT_TRUE(Shown(play->OutView)) << "the crowd sees that play is over";
    std::vector<PitchKey> pitches;
    for (const auto& t : thrown) pitches.push_back(t.pitch);
    EXPECT_EQ(pitches, (std::vector<PitchKey>{PitchKey::FourSeamFB, PitchKey::TwoSeamFB, PitchKey::Curveball}));
    EXPECT_EQ(play->Strikes(), 3);
    if (PackagesBuilt()) {
        EXPECT_EQ(calls, (std::vector<std::string>{"Strike_1", "Strike_2", "Strike_3"}));
    }

    // Ten seconds would hold a whole further countdown and flight, 240 frames, more than twice
    // over.
    Step(600);
    EXPECT_EQ(ActiveView(), ViewId::Play);
    EXPECT_EQ(thrown.size(), 3u);
    EXPECT_EQ(countdowns.size(), 3u);
    EXPECT_FALSE(play->Countdown->IsCounting());
    EXPECT_FALSE(Shown(play->SwingView));

    // The operator's Escape, and the next crowd plays from a clean screen.
    Press(KeyCode::Escape);
    StartPlay();
    EXPECT_FALSE(Shown(play->OutView));
    EXPECT_EQ(play->Strikes(), 0);
}

TEST_F(JumboFlowTest, EscapeBringsBackTheStudyScreenFromPlayAndFromTheSponsorAndPlayStartsAfresh) {
    // From the middle of a countdown: the play screen's routines end with it.
    StartPlay();
    // The countdown has 80 of its 180 frames to go, so a routine that outlived the play screen
    // would throw its pitch well within the 600 frames stepped below.
    Step(100);
    Press(KeyCode::Escape);
    EXPECT_EQ(ActiveView(), ViewId::Study);
    Step(600);
    EXPECT_TRUE(thrown.empty());

    // Escape on the study screen does nothing.
    Press(KeyCode::Escape);
    EXPECT_EQ(ActiveView(), ViewId::Study);

    // From the sponsor's card, after a right answer.
    StartPlay();
    EXPECT_EQ(StepToNextPitch(), playStarted + COOLDOWN) << "a new play counts down from the start";
    const auto key = AnswerNext(KeyCode::Alpha2);
    StepTo(key + RESULT);
    ASSERT_EQ(ActiveView(), ViewId::Ad);
    Press(KeyCode::Escape);
    EXPECT_EQ(ActiveView(), ViewId::Study);
    EXPECT_FALSE(screens.ad->Owner().ActiveSelf());

    // And the next crowd starts with the four-seamer again.
    StartPlay();
    StepToNextPitch();
    // The list of pitches runs on across plays, so its last entry is the one to compare, by both
    // frame and pitch.
    EXPECT_EQ(thrown.back(), (Thrown{playStarted + COOLDOWN, PitchKey::FourSeamFB}));
}

TEST_F(JumboFlowTest, ASecondControllerInTheSceneRemovesItselfAndLeavesTheFirstInCharge) {
    ASSERT_EQ(jumbo::KovaltJumbo::Instance(), screens.jumbo);
    auto& second = scene.Root().AddChild("SecondJumbo");
    second.AddComponent<jumbo::KovaltJumbo>();
    Step(1);
    // One frame is enough for the newcomer to take its whole object out of the scene, and the
    // shared instance still points to the first controller.
    EXPECT_EQ(scene.Find("SecondJumbo"), nullptr);
    EXPECT_EQ(jumbo::KovaltJumbo::Instance(), screens.jumbo);

    // The first still runs the game.
    StartPlay();
    EXPECT_EQ(ActiveView(), ViewId::Play);
}

TEST_F(JumboFlowTest, TheManagerKnowsEveryScreenByItsIdAndRefusesAViewIdWithoutOne) {
    const auto& views = screens.manager->FanInteractionViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views.at(ViewId::Study).Get(), screens.study);
    EXPECT_EQ(views.at(ViewId::Play).Get(), play);
    EXPECT_EQ(views.at(ViewId::Ad).Get(), screens.ad);
    // Swing is a value of the enum with no screen registered for it. FAIL ends the test if the
    // call returns normally, and an exception of another type is not caught here, so it fails the
    // test too.
    try {
        screens.manager->SetView(ViewId::Swing);
        FAIL() << "Swing has no screen";
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "FanInteractionManager has no view: Swing");
    }
    EXPECT_EQ(ActiveView(), ViewId::Study) << "a refused switch leaves the screen as it was";
}

}  // namespace
}  // namespace kovalt
