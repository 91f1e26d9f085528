/*
 * Checks what seeds can buy and how a season counts hits and grants ballers. The starting state is
 * set from outside the routes, through the seed balance, the server's clock and a row written to
 * the database, and the routes are then called as a client would. Purchases are judged by their
 * reply and again by the balance and ownership read back afterwards, so a wrong charge shows even
 * when the reply is right.
 */
#include "tests/server/support/server_test.h"

namespace kovalt::server::test {
namespace {

class StoreAndSeasonHandlers : public ServerTest {
protected:
    // A wrong status is recorded without ending the test, and the body is still returned for the
    // caller to compare. The path can be swapped because the update route replies in the same form
    // as the fetch route.
    std::string progress(const Player& player, const char* path = "/SeasonPass/FetchSeasonProgress") {
        HttpReply reply = post(path, player.with({}));
        EXPECT_EQ(reply.status, 200);
        return reply.body;
    }
};

TEST_P(StoreAndSeasonHandlers, ABallerIsBoughtOnceAndOnlyWithTheSeeds) {
    Player player = server().createPlayer("Shopper");
    auto buy = [&](const char* product) {
        return post("/UserProfile/TryBallerPurchase", player.with({{"ballerId", product}}));
    };
    // The price is 200: 199 seeds are one too few, and 300 leave the 100 checked below. A purchase
    // that is turned down says "false" in its body, while an id that cannot be bought here answers
    // 400.
    server().setSeeds(player, 199);
    EXPECT_EQ(buy("Battler_Female").body, "false");
    server().setSeeds(player, 300);
    HttpReply bought = buy("Battler_Female");
    EXPECT_EQ(bought.status, 200);
    EXPECT_EQ(bought.body, "true");
    EXPECT_EQ(buy("Battler_Female").body, "false");
    EXPECT_EQ(buy("Agent").status, 400);
    EXPECT_EQ(buy("Nothing").status, 400);
    nlohmann::json profile = login(player);
    EXPECT_EQ(profile["SeedCount"], 100);
    EXPECT_EQ(profile["OwnsBattlerFemale"], true);
    EXPECT_EQ(profile["OwnsBattlerMale"], false);
    EXPECT_EQ(post("/UserProfile/UpdateBallerId", player.with({{"ballerId", "bronze-viking-female-sb"}})).status, 200);
}

TEST_P(StoreAndSeasonHandlers, APowerCostsAHundredAndSeedsNeverGoBelowZero) {
    Player player = server().createPlayer("PowerBuyer");
    server().setSeeds(player, 199);
    auto buy = [&](const char* product) {
        return post("/UserProfile/TrySuperPowerPurchase", player.with({{"powerID", product}})).status;
    };
    // 199 seeds pay for one power at 100 and leave 99, so the second try answers 402 and changes
    // neither the balance nor the count.
    EXPECT_EQ(buy("Balk"), 200);
    EXPECT_EQ(buy("Balk"), 402);
    EXPECT_EQ(buy("Battler_Female"), 400);
    EXPECT_EQ(seeds(player), 99);
    EXPECT_EQ(career(player)["BalkPowerCount"], 1);
}

TEST_P(StoreAndSeasonHandlers, SeasonCountsTopLevelHitsAndBattleWinsInsideItsDates) {
    Player player = server().createPlayer("Seasonal");
    EXPECT_EQ(progress(player), "1:0:0");
    playUpTo(player, 4);
    EXPECT_EQ(progress(player), "1:0:0");  // lower levels do not count
    ASSERT_EQ(hit(player, 4).status, 200);
    ASSERT_EQ(hit(player, 4).status, 200);
    EXPECT_EQ(progress(player, "/SeasonPass/UpdateProgress"), "1:2:0");
    // The end itself is already outside the season. The third hit therefore leaves the season at 2
    // while the career goes to 3, which also shows that playUpTo made no hit at level 4 itself.
    server().clock().set(1924992000000);  // the day the season ends
    ASSERT_EQ(hit(player, 4).status, 200);
    EXPECT_EQ(progress(player), "1:2:0");
    EXPECT_EQ(career(player)["MajorsHits"], 3);
}

TEST_P(StoreAndSeasonHandlers, ReachedTiersGrantTheEventBallersOnTheService) {
    Player player = server().createPlayer("Tiered");
    playUpTo(player, 4);
    // Starts the player at 49 hits, so the single real hit below makes 50 and reaches the tier.
    server().database().transact([&](Transaction& tx) {
        tx.execute("INSERT INTO season_progress (account_id, season, hits, wins) VALUES (?, '2030-01-01', 49, 0)",
                   {std::stoll(player.id)});
    });
    EXPECT_EQ(login(player)["OwnsAndroid463Male"], false);
    ASSERT_EQ(hit(player, 4).status, 200);
    nlohmann::json profile = login(player);
    EXPECT_EQ(profile["OwnsAndroid463Male"], true);
    EXPECT_EQ(profile["OwnsAndroid463Female"], true);
    EXPECT_EQ(profile["OwnsCyClobMale"], false);
    // Calling the unlock route grants nothing that was not earned: the baller still out of reach
    // stays locked.
    EXPECT_EQ(post("/UserProfile/UnlockEventBaller", player.with({})).status, 200);
    EXPECT_EQ(login(player)["OwnsCyClobMale"], false);
}

KOVALT_SERVER_TEST_SUITE(StoreAndSeasonHandlers);

}  // namespace
}  // namespace kovalt::server::test
