/*
 * Drives the turn-based battle rules by calling them on a Battle value with hand-picked times, so
 * no server, database or real clock takes part. A half runs in a fixed order: the batter fetches
 * the pitches, registers runs and resolves the half, then the sides swap and the new pitcher
 * uploads the next packet. The rule functions change the Battle in place and report a refusal, so
 * later checks in a test depend on the state left by earlier ones. The packet checks stand apart
 * and cover the text format and where pitches may start.
 */
#include "server/rules/battle_rules.h"
#include "server/rules/battle_packet.h"

#include <gtest/gtest.h>

namespace kovalt::server {
namespace {

// HOME creates the battle and pitches the first half, so AWAY is the first batter. Both sides swap
// roles after a resolved half.
constexpr std::int64_t HOME = 1;
constexpr std::int64_t AWAY = 2;
// A valid right-handed baseball packet: the hand, then six key:cell pairs. Cells count row by row
// in a grid five wide, so 17 is row 3, column 2.
const std::string PACKET = "Right,4:12,1:7,3:17,5:13,2:6,6:13";

// Sets the fee directly in place of calling settleFee, because fetchPitches answers NotEnough
// while the fee is unpaid. The battle is then ready for AWAY to fetch.
Battle startedBattle() {
    Battle battle = newBattle(HOME, AWAY, 0, HAND_RIGHT, FeeCredit::Paid, "S1T0_2048", PACKET, 1000);
    battle.fee = BATTLE_FEE;
    return battle;
}

// A slider shows how start cells are checked: for the right hand it starts two columns to the left
// of its target. Cell 13 is column 3, so it starts in column 1 and passes; cell 11 is column 1, so
// it would start in column -1 and the packet is refused.
TEST(BattlePacket, ChecksHandEntriesKeysAndStartCells) {
    struct Case {
        const char* packet;
        int ballType;
        bool valid;
    };
    // Most bad packets differ from a good one in a single detail, so a wrong acceptance points at
    // one check. Ball type 0 takes positive keys and 1 takes negative ones.
    const Case cases[] = {
        {"Right,4:12,1:7,3:17,5:13,2:6,6:13", 0, true},
        {"Right,4:12,1:7,3:17,5:11,2:6,6:13", 0, false},  // slider from 11 would wrap into the row above
        {"Left,-3:17,-6:12,-2:8,-1:13,-4:11,-5:16", 1, true},
        {"Left,-3:17,-6:12,-2:8,-1:13,-4:11", 1, false},            // five pitches
        {"Left,-3:17,-6:12,-2:8,-1:13,-4:11,-5:16,1:1", 1, false},  // seven
        {"Right,4:12,1:7,3:17,5:13,2:6,-6:13", 0, false},           // softball key in baseball
        {"Right,4:12,1:7,3:17,5:13,2:6,0:13", 0, false},            // empty slot
        {"Center,4:12,1:7,3:17,5:13,2:6,6:13", 0, false},
        {"1,4:12,1:7,3:17,5:13,2:6,6:13", 0, false},
        {"Right,4:12,1:7,3:17,5:13,2:6,6:25", 0, false},        // off the grid
        {"Right,5:10,1:7,3:17,5:13,2:6,6:13", 0, false},        // slider starts two columns left of column 0
        {"Left,5:14,1:7,3:17,5:13,2:6,6:13", 0, false},         // and two right of column 4 for the left hand
        {"Right,4:2,1:7,3:17,5:13,2:6,6:13", 0, false},         // curveball starts a row above row 0
        {"Left,-2:17,-6:12,-2:8,-1:13,-4:11,-5:16", 1, false},  // riseball starts two rows below row 3
        {"Right,4:12,1:7,3:17,5:13,2:6,6:13,", 0, false},
        {"Right,4:12,1:7,3:17,5:13,2:6,6 :13", 0, false},
        {"Right,04:012,1:7,3:17,5:13,2:6,6:13", 0, false},  // leading zeros: not the form the game writes
        {"Right,4:12,1:7,3:17,5:13,2:6,+6:13", 0, false},
        {"Left,-3:17,-06:12,-2:8,-1:13,-4:11,-5:16", 1, false},
        {"Right,4:12,1:7,3:17,5:13,2:6,6:00", 0, false},
    };
    // The packet is printed on failure because the table has no other label for its rows.
    for (const Case& c : cases)
        EXPECT_EQ(checkBattlePacket(c.packet, c.ballType).hand.has_value(), c.valid) << c.packet;
    EXPECT_EQ(checkBattlePacket(PACKET, 0).hand, HAND_RIGHT);
}

// The half must be even so that both sides have batted equally often. 9:0 after half 4 is even but
// too early, 2:2 after half 6 is a tie, and 0:1 after half 8 shows that either side may lead.
TEST(BattleRules, DecidedOnlyAfterAnEvenHalfFromTheSixthWithRunsApart) {
    EXPECT_TRUE(isDecided(6, 3, 2));
    EXPECT_FALSE(isDecided(6, 2, 2));
    EXPECT_FALSE(isDecided(5, 9, 0));
    EXPECT_FALSE(isDecided(4, 9, 0));
    EXPECT_TRUE(isDecided(8, 0, 1));
}

// The least time between two runs of one half, in the same unit as the times passed to the rules.
constexpr std::int64_t PACE = 2000;

// Plays the whole first half and the upload for the second, trying the wrong player or the wrong
// moment before the right call. The refusal kinds differ: NotAllowed for the wrong player,
// Conflict for the wrong moment and Invalid for arguments that contradict the caller.
TEST(BattleRules, OnlyTheBatterFetchesScoresAndResolvesAndOnlyInTurn) {
    Battle battle = startedBattle();
    EXPECT_EQ(fetchPitches(battle, HOME, 2000).refusal, Refusal::NotAllowed);
    ASSERT_TRUE(fetchPitches(battle, AWAY, 2000).ok());
    EXPECT_EQ(battle.transition, PITCH_CONSUMED);
    // The first fetch moved the battle to PITCH_CONSUMED, so the same half cannot be fetched
    // twice.
    EXPECT_EQ(fetchPitches(battle, AWAY, 2000).refusal, Refusal::Conflict);
    EXPECT_EQ(registerRun(battle, HOME, true, 2000, PACE).refusal, Refusal::NotAllowed);
    // The flag says whose run it is, and AWAY may not score for HOME. This refusal must leave the
    // pace untouched, or the first run below, also at 2000, would come too soon.
    EXPECT_EQ(registerRun(battle, AWAY, true, 2000, PACE).refusal, Refusal::Invalid);
    for (int run = 0; run < 6; ++run) ASSERT_TRUE(registerRun(battle, AWAY, false, 2000 + run * PACE, PACE).ok());
    // Six pitches allow at most six runs. The seventh comes a full PACE after the sixth, so it is
    // the cap that refuses it and not the interval.
    EXPECT_EQ(registerRun(battle, AWAY, false, 2000 + 6 * PACE, PACE).refusal, Refusal::Conflict);
    EXPECT_EQ(battle.awayScore, 6);
    EXPECT_EQ(resolveHalf(battle, HOME, SWITCH_PITCHERS).refusal, Refusal::NotAllowed);
    // 0:6 after the first half decides nothing yet, so WINNER does not fit the score. SENT_PITCH
    // is a transition but not a way to end a half.
    EXPECT_EQ(resolveHalf(battle, AWAY, WINNER).refusal, Refusal::Conflict);
    EXPECT_EQ(resolveHalf(battle, AWAY, SENT_PITCH).refusal, Refusal::Invalid);
    ASSERT_TRUE(resolveHalf(battle, AWAY, SWITCH_PITCHERS).ok());
    EXPECT_EQ(battle.pitcherId, AWAY);
    EXPECT_EQ(battle.half, 2);
    EXPECT_EQ(battle.transition, SWITCH_PITCHERS);
    EXPECT_EQ(uploadPitches(battle, HOME, AWAY, HAND_LEFT, PACKET).refusal, Refusal::NotAllowed);
    // The pitcher must name the other player as opponent; AWAY naming itself is refused before
    // anything is stored.
    EXPECT_EQ(uploadPitches(battle, AWAY, AWAY, HAND_LEFT, PACKET).refusal, Refusal::Invalid);
    ASSERT_TRUE(uploadPitches(battle, AWAY, HOME, HAND_LEFT, PACKET).ok());
    EXPECT_EQ(battle.awayHand, HAND_LEFT);
    EXPECT_EQ(battle.transition, SENT_PITCH);
    EXPECT_EQ(uploadPitches(battle, AWAY, HOME, HAND_LEFT, PACKET).refusal, Refusal::Conflict);
}

// Sets up the sixth half by hand with AWAY pitching and leading 2:0. HOME's three runs make it 3:2
// after an even half, so the rules accept WINNER and refuse to let the batter go on with
// STRIKEOUT.
TEST(BattleRules, TheWinnerIsTheFlowsWinner) {
    Battle battle = startedBattle();
    battle.half = 6;
    battle.pitcherId = AWAY;
    battle.transition = SENT_PITCH;
    battle.awayScore = 2;
    ASSERT_TRUE(fetchPitches(battle, HOME, 0).ok());
    for (int run = 0; run < 3; ++run) ASSERT_TRUE(registerRun(battle, HOME, true, run * PACE, PACE).ok());
    EXPECT_EQ(resolveHalf(battle, HOME, STRIKEOUT).refusal, Refusal::Conflict);
    BattleOutcome outcome = resolveHalf(battle, HOME, WINNER);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.winner, HOME);
    EXPECT_EQ(battle.status, BattleStatus::Finished);
    // The time is far past the last run at 2 * PACE, so the refusal comes from the finished battle
    // and not from the pace.
    EXPECT_EQ(registerRun(battle, HOME, true, 9 * PACE, PACE).refusal, Refusal::Conflict);
}

// No pitch of a real game comes sooner: 3 s of idle time, the flight and 1 s of display.
TEST(BattleRules, ARunSoonerThanTheIntervalAfterTheLastOfItsHalfIsRefused) {
    Battle battle = startedBattle();
    ASSERT_TRUE(fetchPitches(battle, AWAY, 1000).ok());
    ASSERT_TRUE(registerRun(battle, AWAY, false, 5000, PACE).ok());
    // With the last run at 5000, a run at 6999 is refused and one at 7000 is taken. The refused
    // run must neither score nor restart the interval.
    EXPECT_EQ(registerRun(battle, AWAY, false, 5000 + PACE - 1, PACE).refusal, Refusal::Conflict);
    EXPECT_EQ(battle.awayScore, 1);
    ASSERT_TRUE(registerRun(battle, AWAY, false, 5000 + PACE, PACE).ok());
    // A new half starts its own count: its first run may follow the last one at once.
    ASSERT_TRUE(resolveHalf(battle, AWAY, SWITCH_PITCHERS).ok());
    ASSERT_TRUE(uploadPitches(battle, AWAY, HOME, HAND_LEFT, PACKET).ok());
    ASSERT_TRUE(fetchPitches(battle, HOME, 5000 + PACE).ok());
    EXPECT_TRUE(registerRun(battle, HOME, true, 5000 + PACE, PACE).ok());
}

// An unpaid challenge can be rejected but not played, and a paid one can be played but no longer
// rejected. Only the challenged player may settle the fee.
TEST(BattleRules, ChallengeRulesForFeeRejectionAndJoining) {
    Battle battle = newBattle(HOME, AWAY, 0, HAND_RIGHT, FeeCredit::Paid, "S1T0_2048", PACKET, 0);
    EXPECT_EQ(fetchPitches(battle, AWAY, 0).refusal, Refusal::NotEnough);
    EXPECT_EQ(settleFee(battle, HOME).refusal, Refusal::NotAllowed);
    // A copy takes the rejection, so the original stays open for the payment checks below.
    Battle rejected = battle;
    // The last argument names the challenger; 99 is not the one who made this battle.
    EXPECT_EQ(rejectBattle(rejected, AWAY, 99).refusal, Refusal::Invalid);
    EXPECT_TRUE(rejectBattle(rejected, AWAY, HOME).ok());
    EXPECT_EQ(rejected.status, BattleStatus::Rejected);
    ASSERT_TRUE(settleFee(battle, AWAY).ok());
    EXPECT_EQ(settleFee(battle, AWAY).refusal, Refusal::Conflict);
    EXPECT_EQ(rejectBattle(battle, AWAY, HOME).refusal, Refusal::Conflict);

    // An open battle has no opponent until someone joins. Its creator cannot take that place, and
    // after AWAY has joined, player 3 comes too late.
    Battle open = newBattle(HOME, OPEN_OPPONENT, 0, HAND_RIGHT, FeeCredit::Waived, "S1T0_2048", PACKET, 0);
    EXPECT_EQ(joinOpenBattle(open, HOME).refusal, Refusal::Conflict);
    ASSERT_TRUE(joinOpenBattle(open, AWAY).ok());
    EXPECT_EQ(open.fee, BATTLE_FEE);
    EXPECT_EQ(joinOpenBattle(open, 3).refusal, Refusal::Conflict);
}

// The timeout runs from the fetch at 1000: at 60999 the half stays open, at 61000 it is closed as
// a strikeout and AWAY becomes the pitcher.
TEST(BattleRules, AHalfLeftByItsBatterIsClosedAfterTheTimeout) {
    Battle battle = startedBattle();
    ASSERT_TRUE(fetchPitches(battle, AWAY, 1000).ok());
    EXPECT_FALSE(closeStuckHalf(battle, 1000 + 59999, 60000).ok());
    ASSERT_TRUE(closeStuckHalf(battle, 1000 + 60000, 60000).ok());
    EXPECT_EQ(battle.transition, STRIKEOUT);
    EXPECT_EQ(battle.pitcherId, AWAY);
    EXPECT_EQ(battle.half, 2);
    // The new half has no fetched pitches yet, so even a very late time closes nothing. Otherwise
    // repeated calls would keep advancing the half.
    EXPECT_FALSE(closeStuckHalf(battle, 1000000, 60000).ok());
}

}  // namespace
}  // namespace kovalt::server
