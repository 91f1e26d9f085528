/*
 * Plays the pitcher's turn through the real composer's controls and checks the request that
 * results, then checks the batter's view of the opponent's arm. Taps fill the slots, the composer
 * hands them to the battle manager, and the manager posts them as a new battle or as an upload.
 * The reply then closes the composer or leaves it open for another try.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scene/battle_composer_scene.h"
#include "game/core/enum_names.h"
#include "tests/game/battleflow/battle_flow_fixture.h"

namespace kovalt::testing {
namespace {

// The real composer in the battle screens, under the real battle manager and
// its requests: the pitcher's turn played by taps from the battle's opening
// to the request that carries the packet.
class BattleComposerTest : public BattleFlowTest {
protected:
    // The frame lets the newly added composer settle in the scene before a test opens a battle.
    BattleComposerTest() {
        compose = AddComposerToBattle(battle);
        runner.Frame();
    }

    bool TapComposer(const std::string& control) { return Tap(compose.composer->Path() + "/" + control); }
    // Plays a whole turn from the hand screen, which must be showing. The four-seam and cell 12
    // both appear twice, so repeats have to be accepted. A failed ASSERT leaves this helper but
    // not the test that called it.
    void ComposeTurn(const char* hand) {
        ASSERT_TRUE(TapComposer(std::string("HandSelection/") + hand));
        ASSERT_TRUE(TapComposer("HandSelection/ContinueButton"));
        const std::pair<PitchKey, int> pitches[] = {{PitchKey::BBSlider, 12},    {PitchKey::BB4Seam, 0},
                                                    {PitchKey::BBCurveball, 22}, {PitchKey::BB2Seam, 7},
                                                    {PitchKey::BB4Seam, 12},     {PitchKey::BB4SeamChangeup, 17}};
        // Slots count from 0 here while the controls are named from Slot1. A pitch takes its ball
        // first, then its cell, and Save returns to the setup screen for the next slot.
        for (int slot = 0; slot < 6; ++slot) {
            ASSERT_TRUE(TapComposer("PitchSetup/Slot" + std::to_string(slot + 1)));
            ASSERT_TRUE(TapComposer("AimPitch/BaseballMenu/" + EnumName(pitches[slot].first)));
            ASSERT_TRUE(TapComposer("AimPitch/Grid/Cell" + std::to_string(pitches[slot].second)))
                << runner.TapProblem();
            ASSERT_TRUE(TapComposer("AimPitch/SaveButton"));
        }
    }

    ComposeScene compose;
};

TEST_F(BattleComposerTest, ANewBattleOpensOnTheHandsAndSixTappedPitchesStartItOnce) {
    battle.manager->OpenBattle(
        BattleCatalog::BattleProfile(FriendCatalog::DisplayProfile(9, "Closer", "zz2-rookie-xb")));
    runner.Frame();
    EXPECT_TRUE(compose.handScreen->ActiveInHierarchy());
    ComposeTurn("RightHandButton");
    ASSERT_TRUE(TapComposer("PitchSetup/SendButton")) << runner.TapProblem();
    // A second tap while the first send runs goes nowhere.
    TapComposer("PitchSetup/SendButton");
    EXPECT_EQ(CountPosted("/BattlePitch/StartBattle"), 1u);
    // The pairs follow slot order, not key or cell order: the slider at 12 is 5:12 and the
    // four-seam at 0 is 2:0. Cell 0 is a real choice and must not count as empty.
    EXPECT_EQ(Field("/BattlePitch/StartBattle", "battlePacket"), "Right,5:12,2:0,4:22,1:7,2:12,3:17");
    EXPECT_EQ(Field("/BattlePitch/StartBattle", "pitchHand"), "1");
    Reply("/BattlePitch/StartBattle", 200);
    EXPECT_FALSE(compose.composer->ActiveInHierarchy());
    EXPECT_EQ(ShownPanel(), "PitchSent");
}

TEST_F(BattleComposerTest, ALaterTurnKeepsLastTurnsHandAndUploadsToTheOpponent) {
    auto turn = Battle(Transition::SwitchPitchers, false, true, 2);
    // The player is away, so this is the player's own hand from the last turn. It lets Continue
    // work below without a hand being tapped first.
    turn.AwayPitchHand = PitchHand::Left;
    battle.manager->OpenBattle(turn);
    runner.Frame();
    ASSERT_TRUE(TapComposer("HandSelection/ContinueButton"));
    EXPECT_TRUE(compose.setupScreen->ActiveInHierarchy());
    ASSERT_TRUE(TapComposer("PitchSetup/BackButton"));
    ComposeTurn("LeftHandButton");
    ASSERT_TRUE(TapComposer("PitchSetup/SendButton"));
    EXPECT_EQ(Field("/BattlePitch/UploadPitch", "battleId"), "12");
    EXPECT_EQ(Field("/BattlePitch/UploadPitch", "opponentId"), "9");
    EXPECT_EQ(Field("/BattlePitch/UploadPitch", "battlePacket"), "Left,5:12,2:0,4:22,1:7,2:12,3:17");
    // Refused: the slots stay and send works again.
    Reply("/BattlePitch/UploadPitch", 500);
    EXPECT_TRUE(compose.setupScreen->ActiveInHierarchy());
    // Send is pressed without filling anything in again, so it can post only if the six slots
    // survived the refusal.
    ASSERT_TRUE(TapComposer("PitchSetup/SendButton"));
    EXPECT_EQ(CountPosted("/BattlePitch/UploadPitch"), 2u);
}

TEST_F(BattleComposerTest, TheBattersAnnouncementShowsTheOpponentsArm) {
    auto waiting = Battle(Transition::SentPitch, true, false, 1);
    // The player bats at home, so the arm to show is the away side's.
    waiting.AwayPitchHand = PitchHand::Left;
    battle.announcement->LoadTransition(waiting, [] {});
    runner.Frame();
    EXPECT_EQ(ShownPanel(), "NewPitch");
    EXPECT_TRUE(scene.Find(battle.newPitchPanel->Path() + "/LeftDisplay")->ActiveInHierarchy());
    EXPECT_FALSE(scene.Find(battle.newPitchPanel->Path() + "/RightDisplay")->ActiveInHierarchy());
    // The batter gets the hitter's instructions, though the same overlay also serves the composer.
    ASSERT_TRUE(Tap(battle.newPitchPanel->Path() + "/InfoButton")) << runner.TapProblem();
    EXPECT_TRUE(compose.manager->pitchInstructions->hitterInstructionsBB->ActiveInHierarchy());
}

}  // namespace
}  // namespace kovalt::testing
