#include "tests/game/jumbo/jumbo_fixture.h"

// One answer per pitch, on the key's press, only while its answer screen
// shows: a key held, a key pressed during the next countdown or a second key
// on the same pitch changes nothing.
namespace kovalt {
namespace {

using namespace kovalt::testing;

class JumboAnswersTest : public JumboFixture {
protected:
    static constexpr int RESULT = 90;
};

TEST_F(JumboAnswersTest, KeysBeforeTheFirstPitchAndDuringTheFlightDoNothing) {
    StartPlay();
    for (KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2}) {
        Step(40);
        Press(key);
    }
    StepToNextPitch();
    Step(30);
    Press(KeyCode::Alpha1);  // mid-flight
    StepToAnswers();
    EXPECT_EQ(BordersShown(), 0);
    EXPECT_TRUE(play->TakesAnswers());

    Press(KeyCode::Alpha2);
    Step(30);
    EXPECT_TRUE(Shown(play->WinView)) << "the first answer on the answer screen counts";
}

TEST_F(JumboAnswersTest, AHeldKeyAnswersOnceAndItsResultRunsItsTimeOnce) {
    StartPlay();
    StepToAnswers();
    runner.KeyDown(KeyCode::Alpha1);
    Step(RESULT);
    EXPECT_FALSE(Shown(play->StrikeView)) << "held, the strike is not prolonged";
    EXPECT_FALSE(Shown(play->SwingView));
    Step(400);  // still held through the next countdown and flight
    EXPECT_EQ(play->Strikes(), 1);
    EXPECT_TRUE(Shown(play->SwingView)) << "the second pitch waits for its answer";
    EXPECT_EQ(BordersShown(), 0) << "a key held since before its answer screen is no answer";

    runner.KeyUp(KeyCode::Alpha1);
    Step(1);
    Press(KeyCode::Alpha1);
    EXPECT_TRUE(BorderShown(0)) << "pressed again, it answers";
    Step(30);
    EXPECT_TRUE(Shown(play->WinView)) << "the second pitch is the two-seamer";
}

TEST_F(JumboAnswersTest, TheLastPitchsKeyPressedDuringTheNextCountdownWinsNothing) {
    StartPlay();
    StepToAnswers();
    Press(KeyCode::Alpha1);  // wrong for the four-seamer
    ASSERT_TRUE(StepUntil([&] { return play->Countdown->IsCounting(); }));
    Press(KeyCode::Alpha2);  // the four-seamer's key, on no pitch at all
    Step(60);
    EXPECT_FALSE(Shown(play->WinView));
    EXPECT_EQ(ActiveView(), ViewId::Play);
    EXPECT_EQ(BordersShown(), 0);
    StepToNextPitch();
    ASSERT_EQ(thrown.size(), 2u) << "play goes on to the second pitch";
    EXPECT_EQ(thrown.back().pitch, PitchKey::TwoSeamFB);
}

TEST_F(JumboAnswersTest, OnlyTheFirstKeyOfAPitchCounts) {
    StartPlay();
    StepToAnswers();
    Press(KeyCode::Alpha1);
    Step(5);
    Press(KeyCode::Alpha2);  // the right answer, too late
    EXPECT_TRUE(BorderShown(0));
    EXPECT_FALSE(BorderShown(1));
    Step(30);
    EXPECT_TRUE(Shown(play->StrikeView));
    EXPECT_FALSE(Shown(play->WinView));
    StepUntil([&] { return !Shown(play->StrikeView); });
    EXPECT_EQ(ActiveView(), ViewId::Play);
    EXPECT_EQ(play->Strikes(), 1);
}

TEST_F(JumboAnswersTest, TwoKeysInOneFrameGiveTheLowerKeysAnswer) {
    StartPlay();
    StepToAnswers();
    runner.KeyDown(KeyCode::Alpha4);
    runner.KeyDown(KeyCode::Alpha2);
    Step(1);
    runner.KeyUp(KeyCode::Alpha4);
    runner.KeyUp(KeyCode::Alpha2);
    EXPECT_TRUE(BorderShown(1));
    EXPECT_FALSE(BorderShown(3));
    Step(30);
    EXPECT_TRUE(Shown(play->WinView));
}

TEST_F(JumboAnswersTest, AClickedAnswerIsJudgedByItsButtonsPitchAndShowsItsBorder) {
    StartPlay();
    StepToAnswers();
    ASSERT_TRUE(runner.Tap(screens.answerButtons[1]->Owner().Path()));
    EXPECT_TRUE(BorderShown(1));
    Press(KeyCode::Alpha1);  // the pitch has its answer
    Step(30);
    EXPECT_TRUE(Shown(play->WinView));
}

}  // namespace
}  // namespace kovalt
