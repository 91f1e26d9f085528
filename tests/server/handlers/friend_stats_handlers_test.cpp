/*
 * Exercises the friend, leaderboard and battle background routes through HTTP posts, and judges
 * them by status and body. Each test makes its own players, so no test leans on another's data.
 * Friend changes are read back through a fresh login, while the leaderboards are filled by writing
 * career rows straight into the database before the routes are asked.
 */
#include "tests/server/support/server_test.h"

namespace kovalt::server::test {
namespace {

class FriendAndStatsHandlers : public ServerTest {};

TEST_P(FriendAndStatsHandlers, FriendsAreAddedReplacedAndShown) {
    Player me = server().createPlayer("Popular");
    Player ann = server().createPlayer("AnnFriend");
    Player bob = server().createPlayer("BobFriend");
    // Bob goes in first, then Ann twice. The repeat answers 200 but adds no second entry, so the
    // login below shows Bob, then Ann: the order of adding, not of creation.
    EXPECT_EQ(post("/UserProfile/AddFriend", me.with({{"friendId", bob.id}})).status, 200);
    EXPECT_EQ(post("/UserProfile/AddFriend", me.with({{"friendId", ann.id}})).status, 200);
    EXPECT_EQ(post("/UserProfile/AddFriend", me.with({{"friendId", ann.id}})).status, 200);
    // An id that belongs to no player and the player's own id answer 500 on this route, and text
    // that is no number answers 400. UpdateFriends below answers 400 for all of its bad lists.
    EXPECT_EQ(post("/UserProfile/AddFriend", me.with({{"friendId", "999"}})).status, 500);
    EXPECT_EQ(post("/UserProfile/AddFriend", me.with({{"friendId", me.id}})).status, 500);
    EXPECT_EQ(post("/UserProfile/AddFriend", me.with({{"friendId", "x"}})).status, 400);
    EXPECT_EQ(login(me)["Friends"], nlohmann::json::array({std::stoi(bob.id), std::stoi(ann.id)}));

    // The unknown 999 is left out of the catalog without failing the request, and the other two
    // come back in the order asked for.
    HttpReply displays =
        post("/UserProfile/GetFriendDisplays", me.with({{"friendIds", ann.id + "," + bob.id + ",999"}}));
    ASSERT_EQ(displays.status, 200);
    nlohmann::json catalog = nlohmann::json::parse(displays.body);
    ASSERT_EQ(catalog["Values"].size(), 2u);
    EXPECT_EQ(catalog["Values"][0]["DisplayName"], "AnnFriend");
    EXPECT_EQ(catalog["Values"][0]["SelectedBallerId"], "zz1-basic-bb");
    EXPECT_EQ(catalog["Values"][1]["Id"], std::stoi(bob.id));

    // The list sent replaces the old one whole, so naming Ann alone drops Bob.
    EXPECT_EQ(post("/UserProfile/UpdateFriends", me.with({{"friendIds", ann.id}})).status, 200);
    EXPECT_EQ(login(me)["Friends"], nlohmann::json::array({std::stoi(ann.id)}));
    for (const std::string& bad :
         std::vector<std::string>{ann.id + "," + ann.id, ann.id + ",", "1 ,2", me.id, "999", "-1"})
        EXPECT_EQ(post("/UserProfile/UpdateFriends", me.with({{"friendIds", bad}})).status, 400) << bad;
    EXPECT_EQ(post("/UserProfile/UpdateFriends", me.with({{"friendIds", ""}})).status, 200);
    EXPECT_EQ(login(me)["Friends"], nlohmann::json::array());
}

TEST_P(FriendAndStatsHandlers, LeaderboardsListTheTop25InRankOrder) {
    std::vector<Player> players;
    for (int i = 0; i < 27; ++i) players.push_back(server().createPlayer("Player" + std::to_string(i)));
    // There are 27 players, two more than the board lists. Player i gets a best streak of i and i
    // % 3 battle wins, and the upsert also covers a player who already has a row for ball type 0.
    server().database().transact([&](Transaction& tx) {
        for (int i = 0; i < 27; ++i)
            tx.execute(
                "INSERT INTO careers (account_id, ball_type, best_streak, battle_wins) VALUES (?, 0, ?, ?) "
                "ON CONFLICT (account_id, ball_type) DO UPDATE SET best_streak = excluded.best_streak, "
                "battle_wins = excluded.battle_wins",
                {std::stoll(players[static_cast<std::size_t>(i)].id), std::int64_t{i}, std::int64_t{i % 3}});
    });
    HttpReply hits = post("/Stats/FetchHitsLeaderboard", players[0].with({{"gamemode", "0"}}));
    ASSERT_EQ(hits.status, 200);
    // The first two entries take 12 characters each and "Player" the last 6, which makes the 30.
    EXPECT_EQ(hits.body.substr(0, 30), "Player26:26,Player25:25,Player");
    // 25 entries have 24 commas between them. Streaks run from 26 down to 2, so Player2 comes last
    // and Player1 and Player0 fall off.
    EXPECT_EQ(std::count(hits.body.begin(), hits.body.end(), ','), 24);
    EXPECT_EQ(hits.body.substr(hits.body.size() - 9), "Player2:2");
    HttpReply wins = post("/Stats/FetchWinLeaders", players[0].with({{"gamemode", "0"}}));
    // Nine players tie at 2 wins (2, 5, 8 and so on up to 26), and the tie is listed with the
    // earlier player first.
    EXPECT_EQ(wins.body.substr(0, 20), "Player2:2,Player5:2,");
    EXPECT_EQ(post("/Stats/FetchWinLeaders", players[0].with({{"gamemode", "1"}})).body, "");
    EXPECT_EQ(post("/Stats/FetchWinLeaders", players[0].with({{"gamemode", "2"}})).status, 400);
}

TEST_P(FriendAndStatsHandlers, BackgroundsUnlockWithTheHighestLevel) {
    Player player = server().createPlayer("Painter");
    // Both replies hold six colons, so the seven slots stay in place and an unlocked background
    // fills the next one.
    EXPECT_EQ(post("/BattlePitch/GetBackgroundIDs", player.with({})).body, "S1T0::::::");
    playUpTo(player, 1, 1);
    EXPECT_EQ(post("/BattlePitch/GetBackgroundIDs", player.with({})).body, "S1T0:S1T1:::::");
}

KOVALT_SERVER_TEST_SUITE(FriendAndStatsHandlers);

}  // namespace
}  // namespace kovalt::server::test
