#pragma once

#include "server/rules/rule_outcome.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kovalt::server {

constexpr int LITTLE_LEAGUE = 0;
constexpr int MAJORS = 4;
constexpr int HITS_TO_PASS = 5;

// Seed values: a hit earns its level's number plus one (1 at Little League, 5 at the top level) and a
// level pass earns five times the new level's number, so a run to the top level earns 100 seeds.
std::int64_t seedsForHit(int level);
std::int64_t seedsForPass(int newLevel);

enum class Power { Agent, Balk, TopProspect, Scouted, TwentyTen };
std::optional<Power> powerFromName(std::string_view name);

// One career (an account and a ball type), as stored.
struct CareerState {
    int currentLevel = LITTLE_LEAGUE;
    int highestLevel = LITTLE_LEAGUE;
    int bestStreak = 0;
    std::array<int, 5> hitsByLevel{};
    int battleWins = 0;
    int levelHits = 0;          // hits at the current level in this attempt
    int topRunHits = 0;         // hits at the top level since the run reached it
    std::int64_t runSeeds = 0;  // seeds the run has earned so far and no doubling has paid for
    std::int64_t lastHitAt = 0;
    int struckLevel = -1;          // level of the last strikeout, -1 before any
    std::int64_t struckSeeds = 0;  // the struck run's seeds that the doubling may still pay
    bool canReturn = false;
    bool canDouble = false;
    // A win that came before the level's fifth hit waits for that hit until this time (0: none).
    std::int64_t passWaitsUntil = 0;
};

struct CareerTiming {
    std::int64_t minHitIntervalMs = 2000;
    // The game posts a level's fifth hit and its win together, so the win may arrive first.
    std::int64_t lateHitWindowMs = 10000;
};

// Each rule changes the state only when it accepts; seedsGained says what to credit.
struct CareerOutcome : RuleOutcome {
    std::int64_t seedsGained = 0;
    bool atTopLevel = false;
    bool passAwaitsHit = false;  // the win was accepted; the level passes when its fifth hit arrives
};

// A hit that completes a level whose win is waiting passes the level too.
CareerOutcome registerCareerHit(CareerState& career, int level, std::int64_t nowMs, const CareerTiming& timing);
// A win with the level's five hits passes it; one with four waits for the fifth (see CareerTiming).
CareerOutcome registerLevelPass(CareerState& career, std::int64_t nowMs, const CareerTiming& timing);
void registerStrikeout(CareerState& career);
CareerOutcome returnToLastLevel(CareerState& career, int level);
CareerOutcome awardDoubleSeeds(CareerState& career, std::int64_t requested);
RuleOutcome registerHitStreak(CareerState& career, int streak);
// Checks that the power may be used now and applies what the server itself does for it.
RuleOutcome usePower(CareerState& career, Power power);

}  // namespace kovalt::server
