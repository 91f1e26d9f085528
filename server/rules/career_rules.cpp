/*
 * Moves a career up by hits and passes, back to the bottom on a strikeout, and up again through a
 * return or a power, and counts the seeds earned. The pass of a level and its last hit may arrive
 * in either order, and whichever comes second moves the career up. registerStrikeout sets the run
 * aside in struckLevel and struckSeeds, which returnToLastLevel and awardDoubleSeeds draw on. The
 * functions change only the CareerState they are given and report the seeds gained.
 */
#include "server/rules/career_rules.h"

#include <algorithm>

namespace kovalt::server {

// A hit at level 0 earns 1 seed, one at level 3 earns 4.
std::int64_t seedsForHit(int level) { return level + 1; }

// Takes the level being entered, not the one passed: going from 2 to 3 earns 15.
std::int64_t seedsForPass(int newLevel) { return 5 * static_cast<std::int64_t>(newLevel); }

std::optional<Power> powerFromName(std::string_view name) {
    if (name == "Agent") return Power::Agent;
    if (name == "Balk") return Power::Balk;
    if (name == "TopProspect") return Power::TopProspect;
    if (name == "Scouted") return Power::Scouted;
    if (name == "TwentyTen") return Power::TwentyTen;
    return std::nullopt;
}

namespace {

CareerOutcome refused(Refusal why, std::string reason) {
    CareerOutcome outcome;
    outcome.refusal = why;
    outcome.reason = std::move(reason);
    return outcome;
}

// Passes, strikeouts, returns and TopProspect all change level here, so each starts with no hits
// and no waiting pass. highestLevel never drops. lastHitAt is left alone, so the minimum interval
// between hits also holds across a change of level.
void enterLevel(CareerState& career, int level) {
    career.currentLevel = level;
    career.highestLevel = std::max(career.highestLevel, level);
    career.levelHits = 0;
    career.topRunHits = 0;
    career.passWaitsUntil = 0;
}

// Moves the career to the next level; answers the seeds the pass earns.
std::int64_t passLevel(CareerState& career) {
    enterLevel(career, career.currentLevel + 1);
    std::int64_t seeds = seedsForPass(career.currentLevel);
    career.runSeeds += seeds;
    return seeds;
}

// The return after a strikeout was taken: the current run is the struck one, continued.
bool continuesStruckRun(const CareerState& career) { return career.struckLevel > LITTLE_LEAGUE && !career.canReturn; }

}  // namespace

CareerOutcome registerCareerHit(CareerState& career, int level, std::int64_t nowMs, const CareerTiming& timing) {
    if (level < LITTLE_LEAGUE || level > MAJORS) return refused(Refusal::Invalid, "no such level");
    if (level != career.currentLevel) return refused(Refusal::Conflict, "hit at a level other than the career's");
    // A lastHitAt of 0 means no hit has been registered yet, so there is nothing to measure from.
    if (career.lastHitAt != 0 && nowMs - career.lastHitAt < timing.minHitIntervalMs)
        return refused(Refusal::TooFast, "hits faster than the game can produce");
    // Below the top level, hits stop at HITS_TO_PASS until the pass is registered; the top level
    // has no such limit.
    if (level < MAJORS && career.levelHits >= HITS_TO_PASS)
        return refused(Refusal::Conflict, "the level is already passed");
    CareerOutcome outcome;
    outcome.seedsGained = seedsForHit(level);
    outcome.atTopLevel = level == MAJORS;
    career.lastHitAt = nowMs;
    ++career.levelHits;
    ++career.hitsByLevel[static_cast<std::size_t>(level)];
    if (outcome.atTopLevel) ++career.topRunHits;
    career.runSeeds += outcome.seedsGained;
    // The hit credited above stays at the old level; only the pass moves the career up.
    if (!outcome.atTopLevel && career.levelHits == HITS_TO_PASS && career.passWaitsUntil >= nowMs)
        outcome.seedsGained += passLevel(career);
    return outcome;
}

CareerOutcome registerLevelPass(CareerState& career, std::int64_t nowMs, const CareerTiming& timing) {
    if (career.currentLevel >= MAJORS) return refused(Refusal::Conflict, "the top level has no pass");
    // The win has overtaken the last hit it depends on. It is remembered instead of refused, and
    // registerCareerHit completes the pass if the hit arrives in time; no level or seeds change
    // yet.
    if (career.levelHits == HITS_TO_PASS - 1) {
        if (career.passWaitsUntil >= nowMs)
            return refused(Refusal::Conflict, "a win of this level already waits for its hit");
        // With a window of 2000 and a win at 10000, a hit at 12000 still passes the level. A later
        // hit only counts as a hit, and the win must be sent again.
        career.passWaitsUntil = nowMs + timing.lateHitWindowMs;
        CareerOutcome outcome;
        outcome.passAwaitsHit = true;
        return outcome;
    }
    if (career.levelHits < HITS_TO_PASS) return refused(Refusal::Conflict, "not enough hits to pass the level");
    CareerOutcome outcome;
    outcome.seedsGained = passLevel(career);
    return outcome;
}

void registerStrikeout(CareerState& career) {
    // Level and seeds are copied first, because the lines below clear runSeeds and enterLevel
    // overwrites currentLevel. A new strikeout replaces what the previous one left open.
    career.struckLevel = career.currentLevel;
    career.struckSeeds = career.runSeeds;
    career.canReturn = career.currentLevel > LITTLE_LEAGUE;
    career.canDouble = career.runSeeds > 0;
    career.runSeeds = 0;
    enterLevel(career, LITTLE_LEAGUE);
}

CareerOutcome returnToLastLevel(CareerState& career, int level) {
    if (!career.canReturn) return refused(Refusal::Conflict, "no return is open");
    // After a strikeout at level 3, levels 1, 2 and 3 are accepted.
    if (level < 1 || level > career.struckLevel) return refused(Refusal::Conflict, "not the level of the strikeout");
    career.canReturn = false;
    // The hits of the level start again from zero; only the seeds are carried over.
    enterLevel(career, level);
    // The run goes on with what it earned before the strikeout, less any doubling already paid: runSeeds
    // counts the run's seeds that no doubling has paid for.
    career.runSeeds = career.struckSeeds;
    return {};
}

CareerOutcome awardDoubleSeeds(CareerState& career, std::int64_t requested) {
    if (requested < 0) return refused(Refusal::Invalid, "negative seeds");
    if (!career.canDouble) return refused(Refusal::Conflict, "no double-seeds award is open");
    CareerOutcome outcome;
    // Pays at most what the struck run earned. With struckSeeds at 40, a request for 55 pays 40,
    // and one for 30 pays 30 and leaves 10.
    outcome.seedsGained = std::min(requested, career.struckSeeds);
    // A return taken after the award copies struckSeeds into runSeeds, so the paid part has to be
    // gone from here by then.
    career.struckSeeds -= outcome.seedsGained;
    // One award per strikeout, even when it paid less than the full amount.
    career.canDouble = false;
    // After the return the struck run goes on, and runSeeds holds its seeds not doubled yet: what this
    // award pays leaves them too, or the next strikeout would offer them for doubling once more.
    if (continuesStruckRun(career)) career.runSeeds -= outcome.seedsGained;
    return outcome;
}

RuleOutcome registerHitStreak(CareerState& career, int streak) {
    if (streak < 1) return RuleOutcome::refuse(Refusal::Invalid, "a streak is at least one hit");
    // topRunHits counts the hits since the top level was entered, which bounds the claim: after 12
    // of them a streak of 12 is accepted and 13 refused.
    if (career.currentLevel != MAJORS || streak > career.topRunHits)
        return RuleOutcome::refuse(Refusal::Conflict, "longer than the hits registered in the run");
    // A shorter streak is accepted too but leaves the best one standing.
    career.bestStreak = std::max(career.bestStreak, streak);
    return {};
}

// Only TopProspect changes the career. For the other powers this just tells whether they may be
// used now; Agent and Balk leave canReturn set, so returnToLastLevel can still follow.
RuleOutcome usePower(CareerState& career, Power power) {
    switch (power) {
        case Power::TopProspect:
            if (career.currentLevel == MAJORS)
                return RuleOutcome::refuse(Refusal::Conflict, "already at the top level");
            // Skips the levels between without the seeds a pass would earn, as passLevel is not
            // involved.
            enterLevel(career, MAJORS);
            return {};
        case Power::Agent:
            if (!career.canReturn || career.struckLevel < 3)
                return RuleOutcome::refuse(Refusal::Conflict, "needs a strikeout at one of the two top levels");
            return {};
        case Power::Balk:
            if (!career.canReturn || (career.struckLevel != 1 && career.struckLevel != 2))
                return RuleOutcome::refuse(Refusal::Conflict, "needs a strikeout at high school or college");
            return {};
        case Power::Scouted:
        case Power::TwentyTen: return {};
    }
    // Reached only by a value that matches none of the enumerators, such as one cast from a
    // number.
    return RuleOutcome::refuse(Refusal::Invalid, "unknown power");
}

}  // namespace kovalt::server
