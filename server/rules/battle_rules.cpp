/*
 * Applies the rules of a two-player battle as a state machine over a Battle that the caller passes
 * in. A half starts when the batter fetches the waiting pitches, gathers runs, and ends through
 * resolveHalf or closeStuckHalf. The player who has just batted then becomes the pitcher and
 * uploads pitches for the other. Each rule tests the player, the status and the transition before
 * it writes anything, so a refused call leaves the battle as it was. Time comes in as an argument.
 */
#include "server/rules/battle_rules.h"

namespace kovalt::server {

namespace {

RuleOutcome refuse(Refusal why, std::string reason) { return RuleOutcome::refuse(why, std::move(reason)); }

BattleOutcome refuseBattle(Refusal why, std::string reason) {
    BattleOutcome outcome;
    outcome.refusal = why;
    outcome.reason = std::move(reason);
    return outcome;
}

bool active(const Battle& battle) { return battle.status == BattleStatus::Active; }

// Shared end of a half for resolveHalf and closeStuckHalf. Both pass WINNER only when isDecided
// holds, so the scores differ and the comparison below needs no case for a tie.
BattleOutcome endHalf(Battle& battle, int transition) {
    BattleOutcome outcome;
    if (transition == WINNER) {
        battle.transition = WINNER;
        battle.status = BattleStatus::Finished;
        outcome.winner = battle.homeScore > battle.awayScore ? battle.homeUser : battle.awayUser;
    } else {
        // batter() is worked out from pitcherId, so this one assignment swaps both roles: the old
        // batter pitches next and the old pitcher bats.
        battle.pitcherId = battle.batter();
        battle.transition = transition;
        ++battle.half;
    }
    // The used pitches must not reach the next half; the packet stays empty until uploadPitches
    // fills it.
    battle.packet.clear();
    battle.halfRuns = 0;
    battle.lastRunAt = 0;
    return outcome;
}

}  // namespace

// The away player bats the odd halves and the home player the even ones, so after an even half
// both have batted equally often. 3 to 3 after half 6 plays on, and 4 to 3 after half 7 still
// waits for half 8.
bool isDecided(int half, int homeScore, int awayScore) { return half % 2 == 0 && half >= 6 && homeScore != awayScore; }

Battle newBattle(std::int64_t home, std::int64_t away, int ballType, int hand, FeeCredit credit, std::string background,
                 std::string packet, std::int64_t nowMs) {
    Battle battle;
    battle.ballType = ballType;
    battle.transition = NEW_BATTLE;
    battle.homeUser = home;
    battle.homeHand = hand;
    battle.awayUser = away;
    // The challenger pitches first, with the packet given here, so the away player bats half 1.
    // The away side's fee starts at 0 and its hand stays -1 until its first upload.
    battle.pitcherId = home;
    battle.homeFee = credit;
    battle.background = std::move(background);
    battle.packet = std::move(packet);
    battle.createdAt = nowMs;
    battle.updatedAt = nowMs;
    return battle;
}

RuleOutcome fetchPitches(Battle& battle, std::int64_t user, std::int64_t nowMs) {
    // While the battle is open, batter() is OPEN_OPPONENT, so there is no player yet who could
    // bat.
    if (!battle.involves(user) || battle.awayUser == OPEN_OPPONENT)
        return refuse(Refusal::NotAllowed, "not a player of this battle");
    if (!active(battle)) return refuse(Refusal::Conflict, "the battle is over");
    if (user != battle.batter()) return refuse(Refusal::NotAllowed, "only the batter of the half fetches its pitches");
    if (battle.transition != NEW_BATTLE && battle.transition != SENT_PITCH)
        return refuse(Refusal::Conflict, "no pitches are waiting");
    // The away player bats first, so an unsettled fee holds the battle at its first half.
    // settleFee or joinOpenBattle clears this.
    if (user == battle.awayUser && battle.fee <= 0) return refuse(Refusal::NotEnough, "the fee is not settled");
    // Pitches can be fetched once per half: a second call finds PITCH_CONSUMED and is refused. The
    // same state opens the half for runs and starts the clock that closeStuckHalf reads.
    battle.transition = PITCH_CONSUMED;
    battle.halfRuns = 0;
    battle.halfStartedAt = nowMs;
    battle.lastRunAt = 0;
    return {};
}

RuleOutcome registerRun(Battle& battle, std::int64_t user, bool isHome, std::int64_t nowMs,
                        std::int64_t minIntervalMs) {
    if (!battle.involves(user)) return refuse(Refusal::NotAllowed, "not a player of this battle");
    if (!active(battle) || battle.transition != PITCH_CONSUMED)
        return refuse(Refusal::Conflict, "no half is being batted");
    if (user != battle.batter()) return refuse(Refusal::NotAllowed, "only the batter scores runs");
    // The flag only confirms what the user id already tells; a mismatch is refused rather than
    // credited to the wrong side.
    if (isHome != (user == battle.homeUser)) return refuse(Refusal::Invalid, "isHome does not match the player");
    if (battle.halfRuns >= MAX_RUNS_PER_HALF) return refuse(Refusal::Conflict, "a half has at most six runs");
    // The first run of a half has no earlier one to measure from. With an interval of 4000 and a
    // last run at 10000, a run at 13999 is refused and one at 14000 counts.
    if (battle.halfRuns > 0 && nowMs - battle.lastRunAt < minIntervalMs)
        return refuse(Refusal::Conflict, "a run came too soon after the last one");
    ++battle.halfRuns;
    battle.lastRunAt = nowMs;
    if (isHome)
        ++battle.homeScore;
    else
        ++battle.awayScore;
    return {};
}

BattleOutcome resolveHalf(Battle& battle, std::int64_t user, int transition) {
    if (transition != SWITCH_PITCHERS && transition != STRIKEOUT && transition != WINNER)
        return refuseBattle(Refusal::Invalid, "a half ends in state 3, 4 or 5");
    if (!battle.involves(user)) return refuseBattle(Refusal::NotAllowed, "not a player of this battle");
    if (!active(battle) || battle.transition != PITCH_CONSUMED)
        return refuseBattle(Refusal::Conflict, "no half is being batted");
    if (user != battle.batter()) return refuseBattle(Refusal::NotAllowed, "only the batter resolves the half");
    // The scores, not the caller, say whether the battle ends. After half 6 at 4 to 3 only WINNER
    // is accepted; at 4 to 4 only the other two are, and the battle goes on.
    bool decided = isDecided(battle.half, battle.homeScore, battle.awayScore);
    if ((transition == WINNER) != decided)
        return refuseBattle(Refusal::Conflict, decided ? "this half decides the battle" : "the battle is not decided");
    return endHalf(battle, transition);
}

RuleOutcome uploadPitches(Battle& battle, std::int64_t user, std::int64_t opponent, int hand, std::string packet) {
    if (!battle.involves(user)) return refuse(Refusal::NotAllowed, "not a player of this battle");
    if (!active(battle)) return refuse(Refusal::Conflict, "the battle is over");
    if (user != battle.pitcherId) return refuse(Refusal::NotAllowed, "not this player's turn to pitch");
    // endHalf leaves one of these two states behind. The upload moves on to SENT_PITCH, so pitches
    // already waiting cannot be replaced.
    if (battle.transition != SWITCH_PITCHERS && battle.transition != STRIKEOUT)
        return refuse(Refusal::Conflict, "pitches are already waiting");
    // The caller is known to be the pitcher here, so batter() is the other player.
    if (opponent != battle.batter()) return refuse(Refusal::Invalid, "opponentId is not the opponent");
    if (user == battle.homeUser)
        battle.homeHand = hand;
    else
        battle.awayHand = hand;
    battle.packet = std::move(packet);
    battle.transition = SENT_PITCH;
    return {};
}

RuleOutcome settleFee(Battle& battle, std::int64_t user) {
    if (user != battle.awayUser) return refuse(Refusal::NotAllowed, "only the challenged player settles the fee");
    if (!active(battle)) return refuse(Refusal::Conflict, "the battle is over");
    if (battle.fee > 0) return refuse(Refusal::Conflict, "the fee is already settled");
    // Only records the amount in the battle; no balance is changed here.
    battle.fee = BATTLE_FEE;
    return {};
}

RuleOutcome rejectBattle(Battle& battle, std::int64_t user, std::int64_t opponent) {
    if (user != battle.awayUser) return refuse(Refusal::NotAllowed, "only the challenged player rejects a battle");
    if (opponent != battle.homeUser) return refuse(Refusal::Invalid, "opponentId is not the challenger");
    // A settled fee, a later half or pitches already fetched each count as acceptance.
    if (!active(battle) || battle.fee > 0 || battle.half != 1 ||
        (battle.transition != NEW_BATTLE && battle.transition != SENT_PITCH))
        return refuse(Refusal::Conflict, "the challenge was already accepted");
    battle.status = BattleStatus::Rejected;
    return {};
}

RuleOutcome joinOpenBattle(Battle& battle, std::int64_t user) {
    if (battle.awayUser != OPEN_OPPONENT || !active(battle)) return refuse(Refusal::Conflict, "the battle is taken");
    if (battle.homeUser == user) return refuse(Refusal::Conflict, "a player cannot join their own battle");
    // Filling the seat makes a later join fail the first check. The fee is settled in the same
    // step, so the new player can fetch at once and can no longer reject.
    battle.awayUser = user;
    battle.fee = BATTLE_FEE;
    return {};
}

// The age counts from the fetch, and runs scored since do not extend it. A half exactly timeoutMs
// old is closed. Halves still waiting for an upload or a fetch are not touched.
BattleOutcome closeStuckHalf(Battle& battle, std::int64_t nowMs, std::int64_t timeoutMs) {
    if (!active(battle) || battle.transition != PITCH_CONSUMED || nowMs - battle.halfStartedAt < timeoutMs)
        return refuseBattle(Refusal::Conflict, "not stuck");
    bool decided = isDecided(battle.half, battle.homeScore, battle.awayScore);
    return endHalf(battle, decided ? WINNER : STRIKEOUT);
}

}  // namespace kovalt::server
