/*
 * Checks the career rules as functions that change a CareerState in place, with times given by the
 * test. Hits fill a level, a pass moves up, and a strikeout ends the run but remembers its level
 * and seeds for a later return, doubling or power. Those follow-ups read what the strikeout left
 * behind, so the order of calls within a test matters. Accepted calls report the seeds gained,
 * while refused ones carry the reason.
 */
#include "server/rules/career_rules.h"

#include <gtest/gtest.h>

namespace kovalt::server {
namespace {

// At least 2000 between two accepted hits; the window for a waiting win keeps its default here.
constexpr CareerTiming TIMING{2000};

// Builds a career as if it had climbed straight to this level, with no seeds and no earlier
// strikeout. The hits given count toward the level's five.
CareerState atLevel(int level, int levelHits = 0) {
    CareerState career;
    career.currentLevel = level;
    career.highestLevel = level;
    career.levelHits = levelHits;
    return career;
}

// The interval counts from the last accepted hit: after 10000, 11999 is too fast and 12000 is
// fine. The refused try must not move that mark, or 12000 would fail as well.
TEST(CareerRules, HitCountsOnlyAtTheCurrentLevelAndNotFasterThanTheGame) {
    CareerState career = atLevel(1);
    EXPECT_EQ(registerCareerHit(career, 2, 10000, TIMING).refusal, Refusal::Conflict);
    CareerOutcome first = registerCareerHit(career, 1, 10000, TIMING);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.seedsGained, 2);
    EXPECT_EQ(registerCareerHit(career, 1, 11999, TIMING).refusal, Refusal::TooFast);
    EXPECT_TRUE(registerCareerHit(career, 1, 12000, TIMING).ok());
    EXPECT_EQ(career.hitsByLevel[1], 2);
    EXPECT_EQ(career.levelHits, 2);
    EXPECT_EQ(career.runSeeds, 4);
}

// Starting from three hits, two more fill the level. The sixth try comes 3000 after the fifth, so
// the full level refuses it and not the pace.
TEST(CareerRules, ALevelTakesFiveHitsBeforeItsPassAndNoSixth) {
    CareerState career = atLevel(2, 3);
    EXPECT_EQ(registerLevelPass(career, 4000, TIMING).refusal, Refusal::Conflict);
    ASSERT_TRUE(registerCareerHit(career, 2, 5000, TIMING).ok());
    ASSERT_TRUE(registerCareerHit(career, 2, 8000, TIMING).ok());
    EXPECT_EQ(registerCareerHit(career, 2, 11000, TIMING).refusal, Refusal::Conflict);
    CareerOutcome pass = registerLevelPass(career, 11000, TIMING);
    ASSERT_TRUE(pass.ok());
    // The pass from level 2 pays 15 seeds, and the hit count starts again from zero for level 3.
    EXPECT_EQ(pass.seedsGained, 15);
    EXPECT_EQ(career.currentLevel, 3);
    EXPECT_EQ(career.highestLevel, 3);
    EXPECT_EQ(career.levelHits, 0);
    CareerState top = atLevel(MAJORS, 4);
    EXPECT_EQ(registerLevelPass(top, 5000, TIMING).refusal, Refusal::Conflict);
    EXPECT_TRUE(registerCareerHit(top, MAJORS, 5000, TIMING).ok());
}

// A win with four hits is kept waiting, as the fifth hit may arrive after it. The window is 10000
// and includes its end: a win at 20000 is completed by a hit at 30000 but no longer by one at
// 30001.
TEST(CareerRules, AWinBeforeTheFifthHitPassesWhenThatHitArrivesInTime) {
    constexpr CareerTiming timing{2000, 10000};
    CareerState career = atLevel(1, 4);
    CareerOutcome win = registerLevelPass(career, 20000, timing);
    ASSERT_TRUE(win.ok());
    EXPECT_TRUE(win.passAwaitsHit);
    EXPECT_EQ(win.seedsGained, 0);
    EXPECT_EQ(career.currentLevel, 1);  // nothing passes on four hits
    // One win may wait at a time; a second one must not extend the window.
    EXPECT_EQ(registerLevelPass(career, 20001, timing).refusal, Refusal::Conflict);

    CareerOutcome hit = registerCareerHit(career, 1, 30000, timing);
    ASSERT_TRUE(hit.ok());
    EXPECT_EQ(hit.seedsGained, 2 + 10);  // the hit at High School, then the pass to College
    EXPECT_EQ(career.currentLevel, 2);
    // The hit belongs to the level it was made at, so it is counted before the pass moves the
    // career up.
    EXPECT_EQ(career.hitsByLevel[1], 1);
    EXPECT_EQ(career.hitsByLevel[2], 0);
    EXPECT_EQ(career.levelHits, 0);
    EXPECT_EQ(career.runSeeds, 12);
    EXPECT_EQ(career.passWaitsUntil, 0);
    EXPECT_EQ(registerLevelPass(career, 30001, timing).refusal, Refusal::Conflict);

    // Past the window the fifth hit is an ordinary one, and the pass needs a win again.
    CareerState late = atLevel(1, 4);
    ASSERT_TRUE(registerLevelPass(late, 20000, timing).ok());
    ASSERT_TRUE(registerCareerHit(late, 1, 30001, timing).ok());
    EXPECT_EQ(late.currentLevel, 1);
    EXPECT_EQ(late.levelHits, 5);
    CareerOutcome pass = registerLevelPass(late, 30002, timing);
    EXPECT_FALSE(pass.passAwaitsHit);
    EXPECT_EQ(pass.seedsGained, 10);
    EXPECT_EQ(late.currentLevel, 2);

    // A strikeout drops a waiting win.
    CareerState struck = atLevel(1, 4);
    ASSERT_TRUE(registerLevelPass(struck, 20000, timing).ok());
    registerStrikeout(struck);
    ASSERT_TRUE(returnToLastLevel(struck, 1).ok());
    // Returning cleared the level's hits, otherwise a sixth would be refused here. The fifth hit
    // falls at 29000, still inside the old window, so a win that survived the strikeout would show
    // up as a pass.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(registerCareerHit(struck, 1, 21000 + i * 2000, timing).ok());
    EXPECT_EQ(struck.currentLevel, 1);
}

// The run earned 40 seeds, so the doubling pays 40 although up to 1000 is asked for. The return
// must name the level of the strikeout, and both offers are used up by one success.
TEST(CareerRules, StrikeoutRemembersTheRunForOneReturnAndOneDoubling) {
    CareerState career = atLevel(3);
    career.runSeeds = 40;
    registerStrikeout(career);
    EXPECT_EQ(career.currentLevel, LITTLE_LEAGUE);
    // The strikeout lowers the current level but not the highest one, which has to outlast a run.
    EXPECT_EQ(career.highestLevel, 3);

    EXPECT_EQ(awardDoubleSeeds(career, 1000).seedsGained, 40);
    EXPECT_EQ(awardDoubleSeeds(career, 1).refusal, Refusal::Conflict);

    EXPECT_EQ(returnToLastLevel(career, 4).refusal, Refusal::Conflict);
    ASSERT_TRUE(returnToLastLevel(career, 3).ok());
    EXPECT_EQ(career.currentLevel, 3);
    EXPECT_EQ(career.runSeeds, 0);  // the doubling already paid out the run's seeds
    EXPECT_EQ(returnToLastLevel(career, 3).refusal, Refusal::Conflict);
}

// Striking out at level 0 loses no level, so there is nothing to return to and no Balk to use.
TEST(CareerRules, AStrikeoutAtTheFirstLevelOpensNoReturn) {
    CareerState career = atLevel(0);
    registerStrikeout(career);
    EXPECT_EQ(returnToLastLevel(career, 1).refusal, Refusal::Conflict);
    EXPECT_EQ(usePower(career, Power::Balk).refusal, Refusal::Conflict);
}

// Pays the smaller of the request and the run's seeds: 5 of 12. The other 7 are gone, because a
// strikeout allows one doubling whatever its size.
TEST(CareerRules, DoublingIsCappedByWhatTheRunEarned) {
    CareerState career = atLevel(1);
    career.runSeeds = 12;
    registerStrikeout(career);
    EXPECT_EQ(awardDoubleSeeds(career, 5).seedsGained, 5);
    EXPECT_EQ(awardDoubleSeeds(career, 5).refusal, Refusal::Conflict);
    // A negative amount is Invalid even when the doubling is already used, so the argument is
    // judged before the state.
    EXPECT_EQ(awardDoubleSeeds(career, -1).refusal, Refusal::Invalid);
}

// Return first, then the doubling: the seeds it paid must not be offered again by the next strikeout,
// in any number of rounds, while seeds earned after the return stay payable.
TEST(CareerRules, ARoundOfReturnAndDoublingPaysTheRunOnlyOnce) {
    CareerState career = atLevel(2);
    career.runSeeds = 30;
    registerStrikeout(career);
    std::int64_t paid = 0;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(returnToLastLevel(career, 2).ok());
        // Not asserted as ok, since later rounds have nothing left to pay; the sum over all rounds
        // is what must hold. The first round pays 30 and the others add 0.
        CareerOutcome doubled = awardDoubleSeeds(career, 1000);
        paid += doubled.seedsGained;
        registerStrikeout(career);
    }
    EXPECT_EQ(paid, 30);
    ASSERT_TRUE(returnToLastLevel(career, 2).ok());
    ASSERT_TRUE(registerCareerHit(career, 2, 10000, TIMING).ok());
    registerStrikeout(career);
    EXPECT_EQ(awardDoubleSeeds(career, 1000).seedsGained, 3);  // only the hit after the last doubling
}

// A streak is claimed by the caller, so it is held against the hits made at the top level in this
// run. After three such hits 4 is refused, while a later claim of 2 is accepted without lowering
// the best of 3.
TEST(CareerRules, StreakNeverExceedsTheTopLevelHitsOfTheRun) {
    CareerState career = atLevel(MAJORS);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(registerCareerHit(career, MAJORS, 10000 + i * 3000, TIMING).ok());
    EXPECT_EQ(registerHitStreak(career, 4).refusal, Refusal::Conflict);
    EXPECT_TRUE(registerHitStreak(career, 3).ok());
    EXPECT_TRUE(registerHitStreak(career, 2).ok());
    EXPECT_EQ(career.bestStreak, 3);
    registerStrikeout(career);
    // The strikeout ended the run and its count of top level hits, so even a streak of 1 has no
    // support.
    EXPECT_EQ(registerHitStreak(career, 1).refusal, Refusal::Conflict);
}

// Agent works after a strikeout at level 3 or 4, Balk after one at 1 or 2. The current level
// cannot decide this, as the strikeout has already reset it.
TEST(CareerRules, PowersFollowTheStrikeoutLevel) {
    struct Case {
        int struckAt;
        Power power;
        bool allowed;
    };
    const Case cases[] = {
        {3, Power::Agent, true}, {4, Power::Agent, true}, {2, Power::Agent, false},
        {1, Power::Balk, true},  {2, Power::Balk, true},  {3, Power::Balk, false},
    };
    for (const Case& c : cases) {
        CareerState career = atLevel(c.struckAt);
        registerStrikeout(career);
        EXPECT_EQ(usePower(career, c.power).ok(), c.allowed) << c.struckAt;
    }
    // TopProspect needs no strikeout before it. It lifts the career to MAJORS at once, so a second
    // use has nothing left to raise.
    CareerState career = atLevel(1);
    ASSERT_TRUE(usePower(career, Power::TopProspect).ok());
    EXPECT_EQ(career.currentLevel, MAJORS);
    EXPECT_EQ(career.highestLevel, MAJORS);
    EXPECT_EQ(usePower(career, Power::TopProspect).refusal, Refusal::Conflict);
    EXPECT_TRUE(usePower(career, Power::Scouted).ok());
}

}  // namespace
}  // namespace kovalt::server
