#pragma once

#include "server/rules/rule_outcome.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kovalt::server {

constexpr int BATTLE_FEE = 20;

// Battle states, as the game names them.
enum Transition : int {
    NEW_BATTLE = 0,
    SENT_PITCH = 1,
    PITCH_CONSUMED = 2,
    SWITCH_PITCHERS = 3,
    STRIKEOUT = 4,
    WINNER = 5,
};

enum class BattleStatus : int { Active = 0, Finished = 1, Rejected = 2 };
// How the home player settled the fee of a new battle.
enum class FeeCredit : int { None = 0, Paid = 1, Waived = 2 };

constexpr std::int64_t OPEN_OPPONENT = -1;
constexpr int MAX_RUNS_PER_HALF = 6;

struct Battle {
    std::int64_t id = -1;
    int ballType = 0;
    int transition = NEW_BATTLE;
    std::int64_t homeUser = 0;
    int homeHand = -1;
    std::int64_t awayUser = OPEN_OPPONENT;
    int awayHand = -1;
    int homeScore = 0;
    int awayScore = 0;
    std::int64_t pitcherId = 0;
    int half = 1;
    int fee = 0;
    FeeCredit homeFee = FeeCredit::None;
    std::string background;
    std::string packet;
    int halfRuns = 0;
    std::int64_t halfStartedAt = 0;
    // When the half's last run was scored.
    std::int64_t lastRunAt = 0;
    BattleStatus status = BattleStatus::Active;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;

    std::int64_t batter() const { return pitcherId == homeUser ? awayUser : homeUser; }
    bool involves(std::int64_t user) const { return user == homeUser || user == awayUser; }
};

// After an even half from the sixth on, with the runs apart.
bool isDecided(int half, int homeScore, int awayScore);

struct BattleOutcome : RuleOutcome {
    std::optional<std::int64_t> winner;
};

Battle newBattle(std::int64_t home, std::int64_t away, int ballType, int hand, FeeCredit credit, std::string background,
                 std::string packet, std::int64_t nowMs);

// Each rule changes the battle only when it accepts.
RuleOutcome fetchPitches(Battle& battle, std::int64_t user, std::int64_t nowMs);
// A run less than `minIntervalMs` after the last one of the same half is refused:
// a pitch takes at least 3 s of idle time, its flight and 1 s of display.
RuleOutcome registerRun(Battle& battle, std::int64_t user, bool isHome, std::int64_t nowMs, std::int64_t minIntervalMs);
BattleOutcome resolveHalf(Battle& battle, std::int64_t user, int transition);
RuleOutcome uploadPitches(Battle& battle, std::int64_t user, std::int64_t opponent, int hand, std::string packet);
RuleOutcome settleFee(Battle& battle, std::int64_t user);
RuleOutcome rejectBattle(Battle& battle, std::int64_t user, std::int64_t opponent);
RuleOutcome joinOpenBattle(Battle& battle, std::int64_t user);

// Closes a half whose batter has not resolved it within the timeout, as a strikeout or, when the
// runs decide the battle, as its end.
BattleOutcome closeStuckHalf(Battle& battle, std::int64_t nowMs, std::int64_t timeoutMs);

}  // namespace kovalt::server
