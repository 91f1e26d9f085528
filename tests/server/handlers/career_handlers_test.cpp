/*
 * Drives the career, power and streak requests through the server's HTTP paths and checks status,
 * reply body and the state read back afterwards. Seeds add up across a test: a hit pays its level
 * plus one, and passing a level pays five times the new level. Five hits and a win pass a level,
 * and the win may come one hit early and wait. Time is the server's test clock, which some tests
 * move by hand to meet or break the pace between hits. Expected totals depend on the calls before
 * them, so an added hit or win shifts them.
 */
#include "tests/server/support/server_test.h"

#include <latch>
#include <thread>

namespace kovalt::server::test {
namespace {

class CareerHandlers : public ServerTest {};

TEST_P(CareerHandlers, HitsEarnSeedsAndAPassMovesBothLevelsUp) {
    Player player = server().createPlayer("Climber");
    std::vector<std::string> totals;
    // The reply body of a hit is the new seed total as text. At level 0 a hit pays 1, so five hits
    // answer 1 to 5 for a new player.
    for (int i = 0; i < 5; ++i) totals.push_back(hit(player, 0).body);
    EXPECT_EQ(totals, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(hit(player, 0).status, 409);  // a sixth hit at a passed level
    HttpReply pass = levelPass(player);
    EXPECT_EQ(pass.status, 200);
    EXPECT_EQ(pass.body, "10");
    nlohmann::json profile = career(player);
    EXPECT_EQ(profile["CurrentLevel"], 1);
    EXPECT_EQ(profile["HighestLevel"], 1);
    EXPECT_EQ(profile["LittleLeagueHits"], 5);
    EXPECT_EQ(hit(player, 0).status, 409);
    // A hit at level 1 pays 2, so 10 becomes 12. With that single hit the next win is refused, and
    // the refusal leaves the seeds at 12.
    EXPECT_EQ(hit(player, 1).body, "12");
    EXPECT_EQ(levelPass(player).status, 409);
    EXPECT_EQ(seeds(player), 12);
    // The other ball type is a career of its own.
    EXPECT_EQ(career(player, 1)["CurrentLevel"], 0);
}

// The game posts a level's fifth hit and its win at once; the server may see either first.
TEST_P(CareerHandlers, TheFifthHitAndTheWinPassTheLevelInEitherOrder) {
    struct Case {
        const char* name;
        bool winFirst;
        std::string hitReply;
        std::string winReply;  // empty: the game keeps its total, the hit's reply carries the pass
    };
    // With the hit first, the fifth hit answers 5 and the win adds the pass bonus of 5. With the
    // win first, the fifth hit settles both, so its reply jumps from 4 to 10.
    const Case cases[] = {{"hit first", false, "5", "10"}, {"win first", true, "10", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player player = server().createPlayer(c.winFirst ? "WinFirst" : "HitFirst");
        for (int i = 0; i < 4; ++i) ASSERT_EQ(hit(player, 0).status, 200);
        HttpReply win, fifth;
        if (c.winFirst) {
            // At four hits the win is accepted with 200 but held: the body is empty and the level
            // stays until the fifth hit arrives.
            win = levelPass(player);
            EXPECT_EQ(career(player)["CurrentLevel"], 0);  // four hits pass nothing
            fifth = hit(player, 0);
        } else {
            fifth = hit(player, 0);
            win = levelPass(player);
        }
        EXPECT_EQ(fifth.status, 200);
        EXPECT_EQ(fifth.body, c.hitReply);
        EXPECT_EQ(win.status, 200);
        EXPECT_EQ(win.body, c.winReply);

        nlohmann::json profile = career(player);
        EXPECT_EQ(profile["CurrentLevel"], 1);
        EXPECT_EQ(profile["HighestLevel"], 1);
        EXPECT_EQ(profile["LittleLeagueHits"], 5);
        EXPECT_EQ(profile["HighSchoolHits"], 0);
        EXPECT_EQ(seeds(player), 10);
        // Neither request counts twice, and the new level starts with no hit of its own.
        EXPECT_EQ(hit(player, 0).status, 409);
        EXPECT_EQ(levelPass(player).status, 409);
        for (int i = 0; i < 4; ++i) ASSERT_EQ(hit(player, 1).status, 200);
        EXPECT_EQ(levelPass(player).body, "");
        EXPECT_EQ(career(player)["CurrentLevel"], 1);
        EXPECT_EQ(hit(player, 1).body, "30");  // 10 + 4 x 2, then the fifth hit and the pass: 2 + 10
        EXPECT_EQ(career(player)["CurrentLevel"], 2);
    }
}

TEST_P(CareerHandlers, TheFifthHitAndTheWinOverlapOnTwoConnections) {
    Player player = server().createPlayer("Overlap");
    auto hitClient = server().newClient();
    auto winClient = server().newClient();
    for (int level = 0; level < 4; ++level) {
        for (int i = 0; i < 4; ++i) ASSERT_EQ(hit(player, level).status, 200);
        // The threads post directly and not through hit(), so the clock is moved here to keep the
        // fifth hit outside the pace limit.
        server().clock().advance(3000);
        HttpReply fifth, win;
        // Opens once both threads have arrived, so the posts start together. Which one the server
        // handles first is left open, and both orders must pass the level.
        std::latch ready(2);
        std::thread hitter([&] {
            ready.arrive_and_wait();
            fifth = hitClient->post("/UserProfile/RegisterCareerHit",
                                    player.with({{"ballType", "0"}, {"level", std::to_string(level)}}));
        });
        std::thread winner([&] {
            ready.arrive_and_wait();
            win = winClient->post("/UserProfile/RegisterCareerWin",
                                  player.with({{"ballType", "0"}, {"isBalk", "False"}}));
        });
        hitter.join();
        winner.join();
        ASSERT_EQ(fifth.status, 200) << fifth.body;
        ASSERT_EQ(win.status, 200) << win.body;
        ASSERT_EQ(career(player)["CurrentLevel"], level + 1);
    }
    nlohmann::json profile = career(player);
    EXPECT_EQ(profile["HighestLevel"], 4);
    EXPECT_EQ(profile["MajorsHits"], 0);
    // 5 x (1 + 2 + 3 + 4) from hits and the same again from passes: 50 + 50.
    EXPECT_EQ(seeds(player), 100);  // the whole run to the top level, every hit and pass once
}

TEST_P(CareerHandlers, AWinWithoutItsHitsPassesNothing) {
    Player player = server().createPlayer("Cheater");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(hit(player, 0).status, 200);
    EXPECT_EQ(levelPass(player).status, 409);  // two hits short
    ASSERT_EQ(hit(player, 0).status, 200);
    ASSERT_EQ(levelPass(player).status, 200);  // four hits: the win waits for the fifth
    EXPECT_EQ(levelPass(player).status, 409);  // once
    EXPECT_EQ(hit(player, 1).status, 409);     // the next level is not open yet
    // 10001 is long enough for the held win to lapse, so the total below is 4 + 1 with no bonus of
    // 5.
    server().clock().advance(10001);
    // The fifth hit after the wait is an ordinary hit; the level still needs its win.
    EXPECT_EQ(hit(player, 0).body, "5");
    EXPECT_EQ(career(player)["CurrentLevel"], 0);
    EXPECT_EQ(levelPass(player).body, "10");
    EXPECT_EQ(career(player)["CurrentLevel"], 1);
}

TEST_P(CareerHandlers, HitsFasterThanTheGameAreRefused) {
    Player player = server().createPlayer("Speedy");
    ASSERT_EQ(hit(player, 0).status, 200);
    // A negative step: it offsets the 3000 that hit() adds before posting, so the next hit lands
    // 1999 after the first and is refused. One more unit and a direct post, which adds no time,
    // make it 2000, and that is accepted.
    server().clock().advance(1999 - 3000);
    EXPECT_EQ(hit(player, 0).status, 429);
    server().clock().advance(1);
    EXPECT_EQ(post("/UserProfile/RegisterCareerHit", player.with({{"ballType", "0"}, {"level", "0"}})).status, 200);
    EXPECT_EQ(career(player)["LittleLeagueHits"], 2);
}

TEST_P(CareerHandlers, StrikeoutReturnsToTheFirstLevelWithOneReturnAndOneDoubling) {
    Player player = server().createPlayer("Striker");
    playUpTo(player, 2);
    ASSERT_EQ(hit(player, 2).status, 200);
    std::int64_t before = seeds(player);  // 5*1 + 5 + 5*2 + 10 + 3 = 33 earned in this run
    ASSERT_EQ(before, 33);
    EXPECT_EQ(post("/UserProfile/RegisterCareerStrikeout", player.with({{"ballType", "0"}})).status, 200);
    EXPECT_EQ(career(player)["CurrentLevel"], 0);
    EXPECT_EQ(career(player)["HighestLevel"], 2);

    // The amount asked for is not what is paid: 1000 is cut to the 33 earned in the run, giving
    // 66. A second request has nothing left to double.
    HttpReply doubled = post("/UserProfile/AwardDoubleSeeds", player.with({{"seeds", "1000"}}));
    EXPECT_EQ(doubled.status, 200);
    EXPECT_EQ(doubled.body, "66");
    EXPECT_EQ(post("/UserProfile/AwardDoubleSeeds", player.with({{"seeds", "1"}})).status, 409);

    // Level 3 was not reached before the strikeout, so it is refused without using up the return;
    // level 2 is then granted once.
    EXPECT_EQ(post("/UserProfile/SetToLastLevel", player.with({{"ballType", "0"}, {"level", "3"}})).status, 409);
    EXPECT_EQ(post("/UserProfile/SetToLastLevel", player.with({{"ballType", "0"}, {"level", "2"}})).status, 200);
    EXPECT_EQ(career(player)["CurrentLevel"], 2);
    EXPECT_EQ(post("/UserProfile/SetToLastLevel", player.with({{"ballType", "0"}, {"level", "2"}})).status, 409);
    EXPECT_EQ(seeds(player), 66);
}

TEST_P(CareerHandlers, StreaksNeverExceedTheRunsTopLevelHitsAndLongOnesGrantBallers) {
    Player player = server().createPlayer("Streaker");
    playUpTo(player, 4);
    auto streak = [&](int n) {
        return post("/UserProfile/RegisterHitStreak",
                    player.with({{"ballType", "0"}, {"hitStreak", std::to_string(n)}}))
            .status;
    };
    EXPECT_EQ(streak(1), 409);
    for (int i = 1; i <= 10; ++i) {
        // The hit must come before its streak report, because a streak may not exceed the hits
        // made at the top level so far: streak i is sent after i hits.
        ASSERT_EQ(hit(player, 4).status, 200);
        ASSERT_EQ(streak(i), 200);
    }
    EXPECT_EQ(streak(12), 409);
    EXPECT_EQ(career(player)["BestHitStreak"], 10);
    EXPECT_EQ(career(player)["MajorsHits"], 10);
    nlohmann::json profile = login(player);
    EXPECT_EQ(profile["OwnsBronzeBotFemale"], true);
    EXPECT_EQ(profile["OwnsSilverSluggerMale"], false);
    EXPECT_EQ(profile["SeedCount"], 100 + 10 * 5);
}

TEST_P(CareerHandlers, PowersAreConsumedOneUseAtATime) {
    Player player = server().createPlayer("Powered");
    server().setSeeds(player, 250);
    auto use = [&](const char* power) {
        return post("/UserProfile/ValidateSuperPower", player.with({{"power", power}, {"league", "0"}})).status;
    };
    EXPECT_EQ(use("Scouted"), 402);
    ASSERT_EQ(post("/UserProfile/TrySuperPowerPurchase", player.with({{"powerID", "Scouted"}})).status, 200);
    ASSERT_EQ(post("/UserProfile/TrySuperPowerPurchase", player.with({{"powerID", "TopProspect"}})).status, 200);
    EXPECT_EQ(career(player)["ScoutedPowerCount"], 1);
    EXPECT_EQ(use("Scouted"), 200);
    EXPECT_EQ(use("Scouted"), 402);
    EXPECT_EQ(use("scouted"), 400);
    EXPECT_EQ(use("TopProspect"), 200);
    nlohmann::json profile = career(player);
    EXPECT_EQ(profile["CurrentLevel"], 4);
    EXPECT_EQ(profile["HighestLevel"], 4);
    EXPECT_EQ(profile["TopProspectPowerCount"], 0);
    EXPECT_EQ(profile["ScoutedPowerCount"], 0);
    // 250 less two powers at 100 each; the uses pay nothing although the level rose to 4.
    EXPECT_EQ(seeds(player), 50);
}

TEST_P(CareerHandlers, AgentNeedsAStrikeoutAtATopLevelAndKeepsItsUseOtherwise) {
    Player player = server().createPlayer("Agent007");
    server().setSeeds(player, 100);
    ASSERT_EQ(post("/UserProfile/TrySuperPowerPurchase", player.with({{"powerID", "Agent"}})).status, 200);
    ASSERT_EQ(post("/UserProfile/RegisterCareerStrikeout", player.with({{"ballType", "0"}})).status, 200);
    // The strikeout came at level 0, so the refusal must leave the bought use in place.
    EXPECT_EQ(post("/UserProfile/ValidateSuperPower", player.with({{"power", "Agent"}, {"league", "0"}})).status, 409);
    EXPECT_EQ(career(player)["AgentPowerCount"], 1);
}

KOVALT_SERVER_TEST_SUITE(CareerHandlers);

}  // namespace
}  // namespace kovalt::server::test
