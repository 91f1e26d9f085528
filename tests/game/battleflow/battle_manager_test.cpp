/*
 * Plays battles through the battle manager and its announcement, from opening a battle to the
 * requests it posts and the panel shown next. A request stays open until the test calls Reply, so
 * the state between a request and its answer can be checked. Bat answers a pitch with a grid cell,
 * the runner steps frames, and the flow list records when the battle asks for the composer or
 * closes. Follow-up work may wait for the next frame, which is why a runner.Frame() often stands
 * between a Reply and the next check.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/battleflow/battle_roles.h"
#include "platform/base/errors.h"
#include "tests/game/battleflow/battle_flow_fixture.h"

namespace kovalt {
namespace {

using namespace kovalt::testing;
using battle_roles::LobbyAction;

TEST_F(BattleFlowTest, EveryStateAndRoleShowsItsPanelButtonAndLobbyAction) {
    // Home and pitcher describe the signed-in player, while the scores are given by side. An away
    // player at 1 to 4 in state Winner has therefore won.
    struct Row {
        Transition state;
        bool home, pitcher;
        int half, homeScore, awayScore;
        const char* panel;
        const char* text;
        LobbyAction action;
    };
    // Neighbouring rows differ in the input that decides. PitchConsumed in half 6 at 3 to 2 shows
    // Winner to the home player and Loser to the away player, but at 2 to 2 it shows PitchSent.
    // SwitchPitchers and Strikeout open the lobby for the pitcher and close it for the batter.
    const Row rows[] = {
        {Transition::Unassigned, false, false, 1, 0, 0, "PitchSent", "UNCHANGED", LobbyAction::Close},
        {Transition::NewBattle, true, true, 1, 0, 0, "PitchSent", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::SentPitch, true, true, 3, 1, 0, "PitchSent", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::NewBattle, false, false, 1, 0, 0, "NewPitch", "PLAY BALL", LobbyAction::Open},
        {Transition::SentPitch, false, false, 3, 1, 0, "NewPitch", "PLAY BALL", LobbyAction::Open},
        // The pitcher waits while the half is batted: an upload now would be refused.
        {Transition::PitchConsumed, true, true, 2, 0, 0, "PitchSent", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::PitchConsumed, true, false, 6, 3, 2, "Winner", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::PitchConsumed, false, false, 6, 3, 2, "Loser", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::PitchConsumed, true, false, 6, 2, 2, "PitchSent", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::SwitchPitchers, true, true, 2, 0, 0, "HitPitch", "SEND RETURN PITCHES", LobbyAction::Open},
        {Transition::SwitchPitchers, true, false, 2, 0, 0, "PitchSent", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::Strikeout, false, true, 3, 0, 0, "Strikeout", "SEND RETURN PITCHES", LobbyAction::Open},
        {Transition::Strikeout, false, false, 3, 0, 0, "PitchSent", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        {Transition::Winner, false, true, 6, 1, 4, "Winner", "RETURN TO BATTLE PITCH", LobbyAction::Close},
        // A tie in state 5 shows the loser panel to both.
        {Transition::Winner, true, false, 6, 2, 2, "Loser", "RETURN TO BATTLE PITCH", LobbyAction::Close},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.state)) + (row.pitcher ? " pitcher" : " batter"));
        // The marker tells whether LoadTransition wrote a label: the first row expects it to be
        // left alone. Without the reset, a label from the row before could pass for this row's
        // own.
        battle.announcement->transitionButtonText->text = "UNCHANGED";
        const auto profile = Battle(row.state, row.home, row.pitcher, row.half, row.homeScore, row.awayScore);
        int ran = 0;
        // The callback is counted rather than flagged, so a button that runs it twice fails as
        // surely as one that never does.
        battle.announcement->LoadTransition(profile, [&ran] { ++ran; });
        runner.Frame();
        EXPECT_EQ(ShownPanel(), row.panel);
        EXPECT_EQ(ButtonText(), row.text);
        EXPECT_EQ(battle_roles::AnnouncementFor(profile).lobbyAction, row.action);
        EXPECT_EQ(battle.announcementScoreboard->inningDisplay->text, BattleScoreboard::InningText(row.half));
        EXPECT_TRUE(TapAnnouncementButton());
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(battle.announcement->Owner().ActiveSelf());
    }
}

// No frame runs and nothing is tapped between the load and the checks, so the callback has to run
// inside LoadTransition itself, with the announcement left hidden.
TEST_F(BattleFlowTest, ANewBattleThePlayerPitchesSkipsTheAnnouncement) {
    int ran = 0;
    battle.announcement->LoadTransition(Battle(Transition::Unassigned, true, true), [&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(battle.announcement->Owner().ActiveSelf());
    EXPECT_EQ(battle_roles::AnnouncementFor(Battle(Transition::Unassigned, true, true)).lobbyAction,
              LobbyAction::CloseListsThenOpen);
}

// The cast makes a state for which no panel is defined. The whole message is compared, hence the
// try block, and ADD_FAILURE covers the case where nothing is thrown.
TEST_F(BattleFlowTest, AStateOutsideTheTableFailsByName) {
    auto profile = Battle(static_cast<Transition>(7), true, true);
    try {
        battle.announcement->LoadTransition(profile, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const NotImplementedError& error) {
        EXPECT_EQ(std::string(error.what()), "Transition not implemented for: 7");
    }
}

TEST_F(BattleFlowTest, TheInningIsHalfTheHalfRoundedUp) {
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // bare braces after it convert to that type. The rule is (half + 1) / 2 in whole numbers, so
    // half 3 gives inning 2 and half 6 gives inning 3.
    for (auto [half, text] : {std::pair{1, "INNING: 1"}, {2, "INNING: 1"}, {3, "INNING: 2"}, {6, "INNING: 3"}}) {
        battle.manager->OpenBattle(Battle(Transition::SentPitch, true, true, half));
        EXPECT_EQ(battle.scoreboard->inningDisplay->text, text);
    }
}

TEST_F(BattleFlowTest, AHomeRunInHalfSixWinsAndTheHalfIsResolvedOnlyAfterTheRunIsAnswered) {
    // The player bats for the home side at 2 to 2, so a single run decides the battle at 3 to 2.
    battle.manager->OpenBattle(Battle(Transition::SentPitch, true, false, 6, 2, 2));
    EXPECT_EQ(Field("/BattlePitch/GetPitches", "battleId"), "12");
    // A packet is the pitching hand followed by key:cell pairs. This one holds a single pitch at
    // cell 12, so the swing at 12 below hits it and also uses up the queue.
    Reply("/BattlePitch/GetPitches", 200, "Right,1:12");
    Bat(12);
    UntilHalfEnds();
    EXPECT_EQ(Field("/BattlePitch/RegisterHit", "isHome"), "1");
    // The score rises before the service has answered the run.
    EXPECT_EQ(battle.scoreboard->HomeScore->text, "3");
    // The run is still on its way: the half waits for it.
    runner.Frames(30);
    EXPECT_EQ(CountPosted("/BattlePitch/ResolveHalf"), 0u);
    Reply("/BattlePitch/RegisterHit", 200);
    // The manager notices on a later frame that no run is outstanding, and then resolves the half
    // with 5, the winner state.
    runner.Frame();
    EXPECT_EQ(Field("/BattlePitch/ResolveHalf", "transitionId"), "5");
    Reply("/BattlePitch/ResolveHalf", 200);

    EXPECT_FALSE(battle.battleScreen->ActiveSelf());
    EXPECT_EQ(ShownPanel(), "Winner");
    // The announcement has a scoreboard of its own, which must be given the new score too.
    EXPECT_EQ(battle.announcementScoreboard->HomeScore->text, "3");
    EXPECT_TRUE(TapAnnouncementButton());
    EXPECT_EQ(flow, std::vector<std::string>{"closed"});
}

TEST_F(BattleFlowTest, ATiedHalfSixOrAnOddHalfSwapsTheRolesInstead) {
    // Both passes stand at 2 to 2. Half 6 has no leader and half 5 comes too early for a winner,
    // so both resolve with 3, the swap.
    for (int half : {6, 5}) {
        SCOPED_TRACE(half);
        // Both passes share one fixture, so entries from the pass before would break the exact
        // comparison of flow below.
        flow.clear();
        battle.manager->OpenBattle(Battle(Transition::SentPitch, false, false, half, 2, 2));
        Reply("/BattlePitch/GetPitches", 200, "Left,1:12");
        Bat(0);  // a swing at the wrong cell: a strike, no run
        UntilHalfEnds();
        EXPECT_EQ(Field("/BattlePitch/ResolveHalf", "transitionId"), "3");
        Reply("/BattlePitch/ResolveHalf", 200);
        // The player, number 42, was batting; the swap makes that player the pitcher in the
        // manager's active profile.
        EXPECT_EQ(battle.manager->activeProfile.PitcherId, 42);
        EXPECT_EQ(ShownPanel(), "HitPitch");
        EXPECT_EQ(ButtonText(), "SEND RETURN PITCHES");
        EXPECT_TRUE(TapAnnouncementButton());
        // The button leads on to the composer for the same battle, number 12, instead of closing
        // it.
        EXPECT_EQ(flow, std::vector<std::string>{"compose 12"});
        battle.manager->CloseBattle(true);
    }
}

TEST_F(BattleFlowTest, AStrikeoutAfterTwoRunsSendsBothRunsAndLeadsToTheReturnPitches) {
    battle.manager->OpenBattle(Battle(Transition::SentPitch, false, false, 3, 1, 0));
    // Six pitches wait at cell 12. Two swings there score, then cell 3, no swing at all and cell 4
    // make three strikes, so the half ends with the sixth pitch unused. The away score goes from 0
    // to 2.
    Reply("/BattlePitch/GetPitches", 200, "Right,1:12,1:12,1:12,1:12,1:12,1:12");
    Bat(12);
    Bat(12);
    Bat(3);
    Bat(std::nullopt);
    Bat(4);
    UntilHalfEnds();
    // Both runs are posted without the second waiting for an answer to the first, so two requests
    // are open at once here.
    EXPECT_EQ(CountPosted("/BattlePitch/RegisterHit"), 2u);
    EXPECT_EQ(Field("/BattlePitch/RegisterHit", "isHome"), "0");
    EXPECT_EQ(battle.manager->activeProfile.AwayScore, 2);
    EXPECT_EQ(battle.manager->activeProfile.TransitionId, Transition::Strikeout);
    Reply("/BattlePitch/RegisterHit", 200);
    runner.Frame();
    EXPECT_EQ(CountPosted("/BattlePitch/ResolveHalf"), 0u) << "one run is still unanswered";
    Reply("/BattlePitch/RegisterHit", 409);  // refused or not, it has been answered
    runner.Frame();
    EXPECT_EQ(Field("/BattlePitch/ResolveHalf", "transitionId"), "4");
    Reply("/BattlePitch/ResolveHalf", 200);
    EXPECT_EQ(ShownPanel(), "Strikeout");
    EXPECT_EQ(ButtonText(), "SEND RETURN PITCHES");
}

// The battle is opened in state SentPitch, yet an empty packet must resolve with 3. Nobody bats,
// so one frame after the answer is enough to end the half.
TEST_F(BattleFlowTest, NoPitchesWaitingEndsTheHalfAsASwapNotWithTheStoredState) {
    battle.manager->OpenBattle(Battle(Transition::SentPitch, true, false, 2));
    Reply("/BattlePitch/GetPitches", 200, "");
    runner.Frame();
    EXPECT_EQ(Field("/BattlePitch/ResolveHalf", "transitionId"), "3");
    Reply("/BattlePitch/ResolveHalf", 200);
    EXPECT_EQ(ShownPanel(), "HitPitch");
}

TEST_F(BattleFlowTest, ManyVisitsLeaveOneSubscriptionPerHandlerAndEachRunCountsOnce) {
    for (int visit = 0; visit < 4; ++visit) {
        battle.manager->OpenBattle(Battle(Transition::SentPitch, true, false, 1));
        battle.manager->CloseBattle(false);
    }
    battle.manager->OpenBattle(Battle(Transition::SentPitch, true, false, 1));
    // Opening again without closing must not add handlers either. With a second subscription, one
    // hit would post two runs and raise the score by 2.
    battle.manager->OpenBattle(Battle(Transition::SentPitch, true, false, 1));
    HitManager& grid = *battle.swingGrid.hitManager;
    EXPECT_EQ(grid.OnHit().SubscriberCount(), 1u);
    EXPECT_EQ(grid.OnStrikeout().SubscriberCount(), 1u);
    EXPECT_EQ(grid.OnPitchQueueEmptied().SubscriberCount(), 1u);
    Reply("/BattlePitch/GetPitches", 200, "Right,1:12");
    Bat(12);
    runner.Frames(5);
    EXPECT_EQ(CountPosted("/BattlePitch/RegisterHit"), 1u);
    EXPECT_EQ(battle.manager->activeProfile.HomeScore, 1);
}

class SendPitchTest : public BattleFlowTest {
protected:
    // Fills in a hand and six valid slots. Tests call it again before spoiling a value, so that
    // nothing else is wrong with the turn they try to send.
    void Compose() {
        composer->hand = PitchHand::Right;
        composer->slots = {{PitchKey::BB4Seam, 12},  {PitchKey::BB2Seam, 7}, {PitchKey::BBCurveball, 17},
                           {PitchKey::BBSlider, 13}, {PitchKey::BB4Seam, 6}, {PitchKey::BB4SeamChangeup, 13}};
    }
};

TEST_F(SendPitchTest, NothingIsSentWithoutAHandOrWithASlotNotFilled) {
    battle.manager->OpenBattle(Battle(Transition::SwitchPitchers, true, true, 2));
    Compose();
    composer->hand = PitchHand::Unassigned;
    battle.manager->SendPitch();
    Compose();
    composer->slots[3].PitchKey = PitchKey::Unassigned;
    battle.manager->SendPitch();
    Compose();
    // Cells run from 0 to 24, so -1 and 25 are the nearest values outside either end.
    composer->slots[5].GridIndex = -1;
    battle.manager->SendPitch();
    Compose();
    composer->slots[5].GridIndex = 25;
    battle.manager->SendPitch();
    runner.Frame();
    // Both routes are checked, since a turn may go out as an upload or as the start of a battle.
    // The single frame above gives a send from any of the four tries its chance to post.
    EXPECT_EQ(CountPosted("/BattlePitch/UploadPitch"), 0u);
    EXPECT_EQ(CountPosted("/BattlePitch/StartBattle"), 0u);
}

TEST_F(SendPitchTest, ANewBattleStartsOnceHoweverOftenSendIsPressed) {
    auto fresh = BattleCatalog::BattleProfile(FriendCatalog::DisplayProfile(9, "Closer", "zz2-rookie-xb"));
    battle.manager->OpenBattle(fresh);
    // A battle not yet started has no number of its own, so the composer is asked for with -1.
    EXPECT_EQ(flow, std::vector<std::string>{"compose -1"});
    Compose();
    battle.manager->SendPitch();
    // The second press falls in the same frame as the first and the third comes a frame later,
    // with the first send still unanswered. Neither may post again, or the player would start two
    // battles.
    battle.manager->SendPitch();
    runner.Frame();
    battle.manager->SendPitch();
    runner.Frame();
    EXPECT_EQ(CountPosted("/BattlePitch/StartBattle"), 1u);
    EXPECT_EQ(Field("/BattlePitch/StartBattle", "awayUserId"), "9");
    // The slots go out in order as key number and cell: the four-seam at 12 becomes 2:12 and the
    // two-seam at 7 becomes 1:7.
    EXPECT_EQ(Field("/BattlePitch/StartBattle", "battlePacket"), "Right,2:12,1:7,4:17,5:13,2:6,3:13");
    Reply("/BattlePitch/StartBattle", 200);
    EXPECT_FALSE(battle.battleScreen->ActiveSelf());
    EXPECT_EQ(ShownPanel(), "PitchSent");
    EXPECT_EQ(ButtonText(), "RETURN TO BATTLE PITCH");
    EXPECT_TRUE(TapAnnouncementButton());
    EXPECT_EQ(flow.back(), "closed");
}

TEST_F(SendPitchTest, AnOldBattleUploadsToTheOpponentAndMaySendAgainAfterARefusal) {
    // The battle already exists, so the turn is uploaded under its number 12 rather than starting
    // a new one.
    battle.manager->OpenBattle(Battle(Transition::Strikeout, false, true, 3));
    Compose();
    battle.manager->SendPitch();
    runner.Frame();
    EXPECT_EQ(Field("/BattlePitch/UploadPitch", "battleId"), "12");
    EXPECT_EQ(Field("/BattlePitch/UploadPitch", "opponentId"), "9");
    EXPECT_EQ(Field("/BattlePitch/UploadPitch", "pitchHand"), "1");
    Reply("/BattlePitch/UploadPitch", 500);
    EXPECT_TRUE(battle.battleScreen->ActiveSelf()) << "the composer stays with its slots";
    // The refusal has to release the guard against double sends; otherwise this press would post
    // nothing and the count would stay at 1.
    battle.manager->SendPitch();
    runner.Frame();
    EXPECT_EQ(CountPosted("/BattlePitch/UploadPitch"), 2u);
}

TEST_F(BattleFlowTest, BackingOutOfANewBattleRefundsTheFeeOnlyOnSuccessAndAlwaysCloses) {
    // A status of 200 gives back 20 seeds, from 1250 to 1270; a 500 leaves the count as it was.
    // The battle closes in both cases.
    for (auto [status, seeds] : {std::pair{200, 1270}, {500, 1250}}) {
        SCOPED_TRACE(status);
        flow.clear();
        // The first pass leaves 1270 behind, so the count is set afresh for the second.
        PlayerProfile::Instance()->SeedCount = 1250;
        battle.manager->OpenBattle(
            BattleCatalog::BattleProfile(FriendCatalog::DisplayProfile(9, "Closer", "zz2-rookie-xb")));
        battle.manager->CloseForRefund(false);
        EXPECT_TRUE(LogsMention("DoRefund:"));
        Reply("/BattlePitch/ProcessRefund", status);
        EXPECT_EQ(PlayerProfile::Instance()->SeedCount, seeds);
        EXPECT_EQ(flow.back(), "closed");
        EXPECT_FALSE(battle.battleScreen->ActiveSelf());
    }
    // A battle that exists has no fee to give back.
    battle.manager->OpenBattle(Battle(Transition::SwitchPitchers, true, true, 2));
    battle.manager->CloseForRefund(false);
    runner.Frame();
    // The two requests come from the loop above; a third would belong to this existing battle.
    EXPECT_EQ(CountPosted("/BattlePitch/ProcessRefund"), 2u);
}

}  // namespace
}  // namespace kovalt
