/*
 * Drives the account requests of the server over HTTP: creating accounts, logging in and changing
 * profiles, along with the metrics and log lines those requests leave behind. A test usually
 * creates a player, posts forms carrying that player's number and key, and then reads the state
 * back through login, career or a direct query, so a refusal is judged by its effect as well as
 * its status. The tests are parameterised by storage backend. Some expectations rely on a new
 * database numbering its accounts from 1.
 */
#include "tests/server/support/server_test.h"

#include "server/auth/login_key.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

namespace kovalt::server::test {
namespace {

class AccountHandlers : public ServerTest {};

// Every request path with fields that are well-formed for it (after the credentials).
const std::vector<std::pair<std::string, Fields>>& authenticatedRequests() {
    // The values have to suit their handlers, since a 400 for a bad field would hide whether the
    // key was checked. A new path that needs credentials belongs in this list, or the wrong-key
    // test does not cover it.
    static const std::vector<std::pair<std::string, Fields>> requests = {
        {"/UserProfile/RegisterToken", {{"token", "abc"}}},
        {"/UserProfile/SubmitAge", {{"age", "12"}}},
        {"/UserProfile/SubmitEmail", {{"email", "a"}, {"domain", "b.c"}}},
        {"/UserProfile/UpdateBallerId", {{"ballerId", "zz1-basic-bb"}}},
        {"/UserProfile/UpdateGameMode", {{"ballType", "1"}}},
        {"/UserProfile/GetCareerProfile", {{"league", "0"}}},
        {"/UserProfile/RegisterCareerHit", {{"ballType", "0"}, {"level", "0"}}},
        {"/UserProfile/RegisterHitStreak", {{"ballType", "0"}, {"hitStreak", "1"}}},
        {"/UserProfile/RegisterCareerWin", {{"ballType", "0"}, {"isBalk", "False"}}},
        {"/UserProfile/RegisterCareerStrikeout", {{"ballType", "0"}}},
        {"/UserProfile/SetToLastLevel", {{"ballType", "0"}, {"level", "0"}}},
        {"/UserProfile/AwardDoubleSeeds", {{"seeds", "3"}}},
        {"/UserProfile/ValidateSuperPower", {{"power", "Agent"}, {"league", "0"}}},
        {"/Stats/FetchHitsLeaderboard", {{"gamemode", "0"}}},
        {"/Stats/FetchWinLeaders", {{"gamemode", "0"}}},
        {"/SeasonPass/FetchSeasonProgress", {}},
        {"/SeasonPass/UpdateProgress", {}},
        {"/UserProfile/UpdateFriends", {{"friendIds", ""}}},
        {"/UserProfile/AddFriend", {{"friendId", "2"}}},
        {"/UserProfile/GetFriendDisplays", {{"friendIds", ""}}},
        {"/BattlePitch/GetBackgroundIDs", {}},
        {"/BattlePitch/AcceptBattle", {{"battleId", "-1"}, {"doWaiveFee", "true"}}},
        {"/BattlePitch/ProcessRefund", {}},
        {"/BattlePitch/RejectBattle", {{"battleId", "1"}, {"opponentId", "2"}}},
        {"/BattlePitch/MatchRandom", {{"ballType", "0"}}},
        {"/BattlePitch/ResolveHalf", {{"battleId", "1"}, {"transitionId", "3"}}},
        {"/BattlePitch/RegisterHit", {{"battleId", "1"}, {"isHome", "1"}}},
        {"/BattlePitch/StartBattle",
         {{"battleType", "0"},
          {"pitchHand", "1"},
          {"awayUserId", "-1"},
          {"battlePacket", "Right,4:12,1:7,3:17,5:13,2:6,6:13"},
          {"backgroundID", "S1T0_2048"}}},
        {"/BattlePitch/UploadPitch",
         {{"battleId", "1"},
          {"opponentId", "2"},
          {"pitchHand", "1"},
          {"battlePacket", "Right,4:12,1:7,3:17,5:13,2:6,6:13"}}},
        {"/BattlePitch/GetPitches", {{"battleId", "1"}}},
        {"/BattlePitch/GetActiveBattles", {}},
        {"/BattlePitch/ValidateChallengeRequest", {{"opponentId", "2"}}},
        {"/UserProfile/TryBallerPurchase", {{"ballerId", "Battler_Female"}}},
        {"/UserProfile/TrySuperPowerPurchase", {{"powerID", "Agent"}}},
        {"/UserProfile/UnlockEventBaller", {}},
    };
    return requests;
}

TEST_P(AccountHandlers, CreateAccountRepliesNumberAndFreshKeyAndLoginReturnsTheProfile) {
    HttpReply reply = post("/UserProfile/CreateAccount",
                           {{"user", "Slugger"}, {"gameType", "1"}, {"ballerId", "zz2-basic-sb"}, {"age", "0"}});
    ASSERT_EQ(reply.status, 200);
    // The body is the account number, a colon and the key. The split is at the first colon, so the
    // key must not contain one itself, which is checked below.
    auto colon = reply.body.find(':');
    ASSERT_NE(colon, std::string::npos);
    Player player{reply.body.substr(0, colon), reply.body.substr(colon + 1)};
    EXPECT_GE(player.key.size(), 32u);  // at least 128 bits as hex
    EXPECT_EQ(player.key.find(':'), std::string::npos);
    // A second account must get a different key, so a constant key would fail here.
    EXPECT_NE(server().createPlayer("Another").key, player.key);

    nlohmann::json profile = login(player);
    EXPECT_EQ(profile["Id"], std::stoi(player.id));
    EXPECT_EQ(profile["DisplayName"], "Slugger");
    EXPECT_EQ(profile["ActiveGameType"], 1);
    EXPECT_EQ(profile["SelectedBallerId"], "zz2-basic-sb");
    EXPECT_EQ(profile["SeedCount"], 0);
    EXPECT_EQ(profile["Friends"], nlohmann::json::array());
    EXPECT_EQ(profile["OwnsTigerQueen"], false);
    EXPECT_EQ(profile["OwnsGymAddictFemale"], false);
    // Pins the profile at 45 fields, so one added or dropped fails here even when the values
    // checked above are still right.
    EXPECT_EQ(profile.size(), 8u + 37u);
}

TEST_P(AccountHandlers, OnlyAHashOfTheKeyIsStored) {
    Player player = server().createPlayer("Hashed");
    std::string stored;
    // Goes past the HTTP layer to see the stored text itself; at(0) throws if the account has no
    // row.
    server().database().transact([&](Transaction& tx) {
        stored = tx.query("SELECT key_hash FROM accounts WHERE id = ?", {std::stoll(player.id)}).at(0).text(0);
    });
    EXPECT_EQ(stored.find(player.key), std::string::npos);
    EXPECT_TRUE(loginKeyMatches(player.key, stored));
    // One extra character must fail, which rules out comparing a prefix or cutting the key to a
    // fixed length.
    EXPECT_FALSE(loginKeyMatches(player.key + "0", stored));
}

TEST_P(AccountHandlers, CreateAccountRefusesBadFieldsAndCreatesNothing) {
    // Five rows spoil the name, three the gameType or ballerId, three the value of age, and the
    // last three leave a field out, repeat one or add an unknown one. The rest of a row is
    // acceptable, so the 400 belongs to the spoiled part.
    const std::vector<Fields> bad = {
        {{"user", "abc"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}},
        {{"user", std::string(21, 'x')}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}},
        {{"user", "ab,cd"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}},
        {{"user", "ab:cd"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}},
        {{"user", "ab\ncd"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}},
        {{"user", "Valid"}, {"gameType", "2"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "gold-male-sb"}, {"age", "0"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "zz1-basic"}, {"age", "0"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "7"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "100"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "twelve"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}, {"age", "0"}},
        {{"user", "Valid"}, {"gameType", "0"}, {"ballerId", "zz1-basic-bb"}, {"age", "0"}, {"admin", "1"}},
    };
    for (const Fields& fields : bad)
        EXPECT_EQ(post("/UserProfile/CreateAccount", fields).status, 400) << encodeForm(fields);
    // Four characters of UTF-8 are four characters, not their bytes.
    EXPECT_EQ(post("/UserProfile/CreateAccount", {{"user", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                                                  {"gameType", "0"},
                                                  {"ballerId", "zz1-basic-bb"},
                                                  {"age", "9"}})
                  .body.substr(0, 2),
              "1:");
}

TEST_P(AccountHandlers, LoginAnswersTheGameStatuses) {
    Player player = server().createPlayer("Statuses");
    // HOTFIX is sent along because login refuses the form without it, as the last check of this
    // test shows.
    auto loginWith = [&](const std::string& id, const std::string& key, const std::string& version) {
        return post("/UserAuthentication/TryBananaLogin",
                    {{"userId", id}, {"banana", key}, {"api_version", version}, {"HOTFIX", "FORCEUPDATE"}})
            .status;
    };
    // The results fit comparing the parts of the version as whole numbers, with 1.22 as the lowest
    // accepted. 1.30 passes because 30 is above 22, while 1.3 fails because 3 is below it,
    // although as decimals the two are equal.
    EXPECT_EQ(loginWith(player.id, player.key, "1.22"), 200);
    EXPECT_EQ(loginWith(player.id, player.key, "1.30"), 200);
    EXPECT_EQ(loginWith(player.id, player.key, "2.0"), 200);
    EXPECT_EQ(loginWith(player.id, player.key, "1.21"), 400);
    EXPECT_EQ(loginWith(player.id, player.key, "1.3"), 400);
    EXPECT_EQ(loginWith(player.id, player.key, "latest"), 400);
    // A wrong key, an empty key and an unknown account share the status 401, so the reply does not
    // tell which account numbers exist.
    EXPECT_EQ(loginWith(player.id, player.key + "x", "1.22"), 401);
    EXPECT_EQ(loginWith(player.id, "", "1.22"), 401);
    EXPECT_EQ(loginWith("999", player.key, "1.22"), 401);
    EXPECT_EQ(loginWith("0", "", "1.22"), 401);
    EXPECT_EQ(post("/UserAuthentication/TryBananaLogin", player.with({{"api_version", "1.22"}})).status,
              400);  // no HOTFIX
}

TEST_P(AccountHandlers, EveryOtherRequestRefusesAWrongKeyAndChangesNothing) {
    Player player = server().createPlayer("Victim");
    // Takes account number 2, which the friendId and opponentId fields in the request list name,
    // so those requests point at an existing account.
    server().createPlayer("Bystander");
    server().setSeeds(player, 500);
    // The key has the right length but the wrong content, so a check of the length alone would let
    // it through.
    Player impostor{player.id, std::string(player.key.size(), '0')};
    for (const auto& [path, fields] : authenticatedRequests())
        EXPECT_EQ(post(path, impostor.with(fields)).status, 401) << path;
    // The list asks for game mode 1, friend 2, more seeds and a career hit. These four values
    // would move if a handler acted before it checked the key.
    nlohmann::json profile = login(player);
    EXPECT_EQ(profile["SeedCount"], 500);
    EXPECT_EQ(profile["ActiveGameType"], 0);
    EXPECT_EQ(profile["Friends"], nlohmann::json::array());
    EXPECT_EQ(career(player)["LittleLeagueHits"], 0);
}

TEST_P(AccountHandlers, UnknownPathsAndOtherCaseAreNotFoundAndGetIsRefused) {
    // Routes match exactly: other case or a trailing slash gives 404. A known path asked with GET
    // gives 405 instead, so the two mistakes can be told apart.
    EXPECT_EQ(post("/UserProfile/createaccount", {}).status, 404);
    EXPECT_EQ(post("/UserProfile/CreateAccount/", {}).status, 404);
    EXPECT_EQ(post("/Nope", {}).status, 404);
    EXPECT_EQ(server().client().get("/UserProfile/CreateAccount").status, 405);
    EXPECT_EQ(server().client().get("/health").status, 200);
}

TEST_P(AccountHandlers, MalformedBodiesAreRefusedWithoutHarm) {
    Player player = server().createPlayer("Robust");
    // The number and key are right in these bodies, so the 400 comes from the form: broken
    // escapes, an empty pair, a missing equals sign, an empty name, numbers that overflow or are
    // not plain decimal, and a field repeated even with the same value.
    const std::vector<std::string> bodies = {
        "userId=" + player.id + "&banana=" + player.key + "&league=%",
        "userId=" + player.id + "&banana=" + player.key + "&league=%zz",
        "userId=" + player.id + "&banana=" + player.key + "&&league=0",
        "userId=" + player.id + "&banana=" + player.key + "&league",
        "userId=" + player.id + "&banana=" + player.key + "&=0",
        "userId=" + player.id + "&banana=" + player.key + "&league=99999999999999999999999",
        "userId=" + player.id + "&banana=" + player.key + "&league=0x1",
        "userId=" + player.id + "&banana=" + player.key + "&league=-0",
        "userId=" + player.id + "&userId=" + player.id + "&banana=" + player.key + "&league=0",
    };
    for (const std::string& body : bodies)
        EXPECT_EQ(server().client().postRaw("/UserProfile/GetCareerProfile", body).status, 400) << body;
    // 1 << 20 is 1048576 bytes. The body has no equals sign either, so 413 rather than 400 shows
    // that size is judged before content.
    EXPECT_EQ(server().client().postRaw("/UserProfile/GetCareerProfile", std::string(1 << 20, 'a')).status, 413);
    // A correct request still gets its answer after the refusals.
    EXPECT_EQ(career(player)["CurrentLevel"], 0);
}

TEST_P(AccountHandlers, ProfileRequestsUpdateTheAccount) {
    Player player = server().createPlayer("Updater");
    EXPECT_EQ(post("/UserProfile/SubmitAge", player.with({{"age", "0"}})).status, 200);
    EXPECT_EQ(post("/UserProfile/SubmitAge", player.with({{"age", "14"}})).status, 200);
    EXPECT_EQ(post("/UserProfile/SubmitAge", player.with({{"age", "5"}})).status, 400);
    EXPECT_EQ(post("/UserProfile/SubmitEmail", player.with({{"email", "me"}, {"domain", "example.org"}})).status, 200);
    EXPECT_EQ(post("/UserProfile/SubmitEmail", player.with({{"email", ""}, {"domain", "example.org"}})).status, 400);
    EXPECT_EQ(post("/UserProfile/RegisterToken", player.with({{"token", "push-token-1"}})).status, 200);
    // The longest legal token, every character escaped on the wire, fits the body limit.
    EXPECT_EQ(post("/UserProfile/RegisterToken", player.with({{"token", std::string(4096, ':')}})).status, 200);
    // One character over the token limit gives 400, not 413. Escaped as %3A, 4097 colons take
    // 12291 bytes, which the body limit still lets through.
    EXPECT_EQ(post("/UserProfile/RegisterToken", player.with({{"token", std::string(4097, ':')}})).status, 400);
    EXPECT_EQ(post("/UserProfile/UpdateGameMode", player.with({{"ballType", "1"}})).status, 200);
    EXPECT_EQ(post("/UserProfile/UpdateGameMode", player.with({{"ballType", "-1"}})).status, 400);
    EXPECT_EQ(post("/UserProfile/UpdateBallerId", player.with({{"ballerId", "zz3-basic-sb"}})).status, 200);
    // 403 answers a well-formed ballerId that this account may not use, 400 a text that is no
    // ballerId.
    EXPECT_EQ(post("/UserProfile/UpdateBallerId", player.with({{"ballerId", "gold-female-sb"}})).status, 403);
    EXPECT_EQ(post("/UserProfile/UpdateBallerId", player.with({{"ballerId", "../etc"}})).status, 400);
    // The last accepted values are still there, so the refused ballType and the two refused
    // ballerIds wrote nothing.
    nlohmann::json profile = login(player);
    EXPECT_EQ(profile["ActiveGameType"], 1);
    EXPECT_EQ(profile["SelectedBallerId"], "zz3-basic-sb");
}

TEST_P(AccountHandlers, MetricsCountRequestsByPathAndStatus) {
    Player player = server().createPlayer("Counted");
    login(player);
    post("/UserProfile/GetCareerProfile", {{"userId", player.id}, {"banana", "wrong"}, {"league", "0"}});
    EXPECT_EQ(server().client().get("/metrics").status, 404);  // never on the game's port
    HttpReply metrics = server().getMetrics();
    ASSERT_EQ(metrics.status, 200);
    // The newline in the search text ends the number, so a count of 1 does not also match 10 or
    // 12.
    EXPECT_NE(metrics.body.find("kovalt_requests_total{path=\"/UserProfile/CreateAccount\",status=\"200\"} 1\n"),
              std::string::npos);
    EXPECT_NE(metrics.body.find("kovalt_requests_total{path=\"/UserProfile/GetCareerProfile\",status=\"401\"} 1\n"),
              std::string::npos);
    EXPECT_NE(
        metrics.body.find("kovalt_request_duration_seconds_count{path=\"/UserAuthentication/TryBananaLogin\"} 1\n"),
        std::string::npos);
    EXPECT_EQ(metrics.body.find(player.key), std::string::npos);
}

// The value of an unlabelled counter on the metrics page; -1 when it is not there.
std::int64_t counterValue(const std::string& page, const std::string& name) {
    // Starting at the newline keeps out comment lines, where the name follows # HELP or # TYPE,
    // and the space keeps out longer names. A counter on the very first line would not be found.
    // The 2 skips the newline and the space, and stoll stops where the digits end.
    std::size_t at = page.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stoll(page.substr(at + name.size() + 2));
}

TEST_P(AccountHandlers, MetricsShowWhatTheStorageDid) {
    // Two readings are compared because the counters need not stand at zero once the server is up.
    std::string before = server().getMetrics().body;
    server().createPlayer("Stored");  // one write
    std::string after = server().getMetrics().body;
    // A counter missing from both pages gives -1 minus -1, which is 0, so it cannot pass for a
    // growth of 1.
    auto grew = [&](const std::string& name) { return counterValue(after, name) - counterValue(before, name); };
    // The two backends expose different counters; -1 asserts that the other backend's counter is
    // absent, not merely zero.
    if (GetParam() == Backend::Sqlite) {
        EXPECT_EQ(grew("kovalt_sqlite_writes_total"), 1);
        EXPECT_EQ(grew("kovalt_sqlite_write_groups_total"), 1);
        EXPECT_EQ(grew("kovalt_sqlite_log_flushes_total"), 1);  // answered once on disk
        EXPECT_EQ(counterValue(after, "kovalt_sqlite_log_forced_restarts_total"), 0);
        EXPECT_EQ(counterValue(after, "kovalt_transaction_retries_total"), -1);
    } else {
        EXPECT_EQ(counterValue(after, "kovalt_transaction_retries_total"), 0);
        EXPECT_EQ(counterValue(after, "kovalt_sqlite_writes_total"), -1);
    }
}

TEST_P(AccountHandlers, RequestLogLinesNamePathStatusAndDurationButNoSecret) {
    std::ostringstream captured;
    // The server's lines are caught through spdlog's default logger, so it is replaced before the
    // server is built.
    auto previous = spdlog::default_logger();
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(captured)));
    Player player;
    {
        // The block ends the server before the old logger returns and the text is read, since the
        // sink writes to captured by reference and a line could otherwise come late. player is
        // declared outside because its key is still needed afterwards.
        TestDatabase database = makeTestDatabase(GetParam());
        TestServer logged(database.url, database.directory, true);
        player = logged.createPlayer("Logged");
        logged.post("/UserProfile/SubmitEmail", player.with({{"email", "secret.person"}, {"domain", "example.org"}}));
        logged.post("/UserProfile/RegisterToken", player.with({{"token", "push-secret-token"}}));
        logged.post("/UserProfile/GetCareerProfile",
                    {{"userId", player.id}, {"banana", "guessed-key"}, {"league", "0"}});
    }
    spdlog::set_default_logger(previous);
    std::string log = captured.str();
    EXPECT_NE(log.find("POST /UserProfile/CreateAccount 200 "), std::string::npos) << log;
    EXPECT_NE(log.find("POST /UserProfile/SubmitEmail 200 "), std::string::npos);
    EXPECT_NE(log.find("POST /UserProfile/GetCareerProfile 401 "), std::string::npos);
    EXPECT_NE(log.find("ms"), std::string::npos);
    // Letters, digits, dots and hyphens pass through form encoding unchanged, so these texts would
    // be found in a logged raw body too. The refused key is on the list because a mistyped key can
    // be close to a real one.
    for (const std::string& secret :
         {player.key, std::string("secret.person"), std::string("push-secret-token"), std::string("guessed-key")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// TEST_P bodies run only for the parameter values a suite is instantiated with, so the suite has
// to be named here.
KOVALT_SERVER_TEST_SUITE(AccountHandlers);

}  // namespace
}  // namespace kovalt::server::test
