/*
 * Plays battles through the HTTP handlers and checks turn order, score, fees and deadlines. A
 * battle needs a fee credit, then StartBattle with the first packet of pitches, then the away
 * side's acceptance. From there the batter fetches the pitches, registers runs and resolves the
 * half, and then becomes the pitcher who uploads the next packet. The fixture's helpers follow
 * that order, and the tests step out of it to see the refusals. Time is the test server's own
 * clock, so deadlines are checked to the millisecond without waiting.
 */
#include "tests/server/support/server_test.h"

namespace kovalt::server::test {
namespace {

// A packet is the pitching hand followed by six key:start pairs. The upload test shows the limits:
// five pairs, a negative key in a battle of type 0 or a start off the grid are refused.
const std::string PACKET = "Right,4:12,1:7,3:17,5:13,2:6,6:13";
const std::string LEFT_PACKET = "Left,1:11,2:12,3:13,4:16,5:12,6:18";

class BattleHandlers : public ServerTest {
protected:
    int status(const std::string& path, const Player& player, Fields fields) {
        return post(path, player.with(std::move(fields))).status;
    }

    // A run, as late after the one before as a real pitch comes.
    int runStatus(const Player& batter, Fields fields) {
        // The clock moves before the request, so even the first run of a half comes 2000 ms after
        // whatever preceded it. This also uses up time towards the half's timeout, so tests that
        // measure time call status directly.
        server().clock().advance(RUN_INTERVAL_MS);
        return status("/BattlePitch/RegisterHit", batter, std::move(fields));
    }
    // Has to equal the server's shortest gap between runs: the pacing test expects 1999 ms to be
    // refused and 2000 ms to pass.
    static constexpr std::int64_t RUN_INTERVAL_MS = 2000;

    int waiveNewBattleFee(const Player& player) {
        // A battleId of -1 settles the fee for a battle that does not exist yet. The credit this
        // leaves is spent by StartBattle or by a successful MatchRandom.
        return status("/BattlePitch/AcceptBattle", player, {{"battleId", "-1"}, {"doWaiveFee", "true"}});
    }

    // An away of -1 opens the battle to a random opponent. pitchHand is derived from the packet's
    // first letter, because an upload whose hand differs from its packet is refused. The whole
    // reply is returned since its body is the new battle's id.
    HttpReply start(const Player& home, const std::string& away, const std::string& packet = PACKET) {
        return post("/BattlePitch/StartBattle", home.with({{"battleType", "0"},
                                                           {"pitchHand", packet[0] == 'R' ? "1" : "0"},
                                                           {"awayUserId", away},
                                                           {"battlePacket", packet},
                                                           {"backgroundID", "S1T0_2048"}}));
    }

    // A friend battle from home against away, fee waived by home and paid by away. Returns its id.
    std::string challenge(const Player& home, const Player& away) {
        // Friendship and the fee credit both have to exist before the start, or it is refused with
        // 403 or 402. EXPECT is used because a gtest ASSERT cannot return from a function that has
        // a result.
        EXPECT_EQ(status("/UserProfile/AddFriend", home, {{"friendId", away.id}}), 200);
        EXPECT_EQ(waiveNewBattleFee(home), 200);
        HttpReply started = start(home, away.id);
        EXPECT_EQ(started.status, 200) << started.body;
        EXPECT_EQ(status("/BattlePitch/AcceptBattle", away, {{"battleId", started.body}, {"doWaiveFee", "true"}}), 200);
        return started.body;
    }

    nlohmann::json battle(const Player& player, const std::string& id) {
        HttpReply reply = post("/BattlePitch/GetActiveBattles", player.with({}));
        EXPECT_EQ(reply.status, 200);
        nlohmann::json catalog = nlohmann::json::parse(reply.body);
        // Looks in the given player's own list, so the same id can be checked from both sides. A
        // battle that is not listed comes back as a null value, which the tests ask for with
        // is_null.
        for (const nlohmann::json& entry : catalog["Values"])
            if (std::to_string(entry["Id"].get<int>()) == id) return entry;
        return nullptr;
    }

    // Bats one half: fetch, `runs` runs, resolve with `transition`.
    void batHalf(const Player& batter, bool isHome, const std::string& id, int runs, int transition) {
        // Fetching comes first because runs are refused until the pitches are out. A failed ASSERT
        // here leaves this helper but not the calling test, which goes on to its next step.
        HttpReply pitches = post("/BattlePitch/GetPitches", batter.with({{"battleId", id}}));
        ASSERT_EQ(pitches.status, 200) << pitches.body;
        for (int i = 0; i < runs; ++i)
            ASSERT_EQ(runStatus(batter, {{"battleId", id}, {"isHome", isHome ? "1" : "0"}}), 200);
        ASSERT_EQ(status("/BattlePitch/ResolveHalf", batter,
                         {{"battleId", id}, {"transitionId", std::to_string(transition)}}),
                  200);
    }

    void pitchBack(const Player& pitcher, const Player& batter, const std::string& id) {
        // The batter of the half just closed pitches the next one. The hand 0 goes with the Left
        // of the packet.
        ASSERT_EQ(
            status("/BattlePitch/UploadPitch", pitcher,
                   {{"battleId", id}, {"opponentId", batter.id}, {"pitchHand", "0"}, {"battlePacket", LEFT_PACKET}}),
            200);
    }
};

TEST_P(BattleHandlers, AFriendBattleRunsFromTheChallengeToTheWinner) {
    Player home = server().createPlayer("HomeTeam");
    Player away = server().createPlayer("AwayTeam");
    server().setSeeds(away, 20);
    ASSERT_EQ(status("/UserProfile/AddFriend", home, {{"friendId", away.id}}), 200);
    EXPECT_EQ(status("/BattlePitch/ValidateChallengeRequest", home, {{"opponentId", away.id}}), 200);
    EXPECT_EQ(start(home, away.id).status, 402);  // no fee settled yet
    ASSERT_EQ(waiveNewBattleFee(home), 200);
    HttpReply started = start(home, away.id);
    ASSERT_EQ(started.status, 200);
    const std::string id = started.body;
    // While a battle between the two is open, a further challenge is refused in both directions.
    EXPECT_EQ(status("/BattlePitch/ValidateChallengeRequest", home, {{"opponentId", away.id}}), 409);
    EXPECT_EQ(status("/BattlePitch/ValidateChallengeRequest", away, {{"opponentId", home.id}}), 409);

    nlohmann::json listed = battle(away, id);
    ASSERT_FALSE(listed.is_null());
    // State 0 is a battle whose pitches wait for the batter. Home pitches first, so away bats in
    // the odd halves and home in the even ones.
    EXPECT_EQ(listed["TransitionId"], 0);
    EXPECT_EQ(listed["PitcherId"], std::stoi(home.id));
    EXPECT_EQ(listed["Fee"], 0);
    EXPECT_EQ(listed["Half"], 1);
    EXPECT_EQ(listed["HomeDisplayName"], "HomeTeam");
    EXPECT_EQ(listed["AwayBallerId"], "zz1-basic-bb");
    EXPECT_EQ(listed["HomefieldSpriteID"], "S1T0_2048");
    EXPECT_EQ(listed["HomePitchHand"], 1);

    // Three conditions guard the pitches: the fee must be settled (402), the caller must be the
    // batter (403), and they must not have been fetched already (409).
    EXPECT_EQ(status("/BattlePitch/GetPitches", away, {{"battleId", id}}), 402);  // fee first
    ASSERT_EQ(status("/BattlePitch/AcceptBattle", away, {{"battleId", id}, {"doWaiveFee", "false"}}), 200);
    EXPECT_EQ(seeds(away), 0);
    // Fee turns from 0 to 20 when away accepts. It is not the sum of payments: the random matching
    // test sees 20 although both players waived.
    EXPECT_EQ(battle(away, id)["Fee"], 20);
    EXPECT_EQ(status("/BattlePitch/GetPitches", home, {{"battleId", id}}), 403);
    HttpReply pitches = post("/BattlePitch/GetPitches", away.with({{"battleId", id}}));
    EXPECT_EQ(pitches.body, PACKET);
    // Fetching moves the battle from state 0 to 2, and from then on runs count.
    EXPECT_EQ(battle(home, id)["TransitionId"], 2);
    EXPECT_EQ(status("/BattlePitch/GetPitches", away, {{"battleId", id}}), 409);
    ASSERT_EQ(runStatus(away, {{"battleId", id}, {"isHome", "0"}}), 200);
    ASSERT_EQ(status("/BattlePitch/ResolveHalf", away, {{"battleId", id}, {"transitionId", "4"}}), 200);

    // Halves 2 to 5; away leads 3 to 2 after half 5.
    pitchBack(away, home, id);
    // The score by halves is away 1, home 2, away 0, home 0, away 2, which makes 3 to 2 for away
    // before the last half.
    batHalf(home, true, id, 2, 3);
    ASSERT_EQ(status("/BattlePitch/UploadPitch", home,
                     {{"battleId", id}, {"opponentId", away.id}, {"pitchHand", "1"}, {"battlePacket", PACKET}}),
              200);
    batHalf(away, false, id, 0, 4);
    pitchBack(away, home, id);
    batHalf(home, true, id, 0, 4);
    ASSERT_EQ(status("/BattlePitch/UploadPitch", home,
                     {{"battleId", id}, {"opponentId", away.id}, {"pitchHand", "1"}, {"battlePacket", PACKET}}),
              200);
    batHalf(away, false, id, 2, 4);
    nlohmann::json beforeLast = battle(home, id);
    EXPECT_EQ(beforeLast["Half"], 6);
    // Closing half 5 has already moved the battle on: Half is 6 and away, who has just batted, is
    // the pitcher before uploading anything.
    EXPECT_EQ(beforeLast["TransitionId"], 4);
    EXPECT_EQ(beforeLast["PitcherId"], std::stoi(away.id));
    EXPECT_EQ(beforeLast["AwayScore"], 3);
    EXPECT_EQ(beforeLast["HomeScore"], 2);
    EXPECT_EQ(beforeLast["AwayPitchHand"], 0);

    // Half 6: home scores two, the battle is decided and only state 5 may end it.
    pitchBack(away, home, id);
    ASSERT_EQ(status("/BattlePitch/GetPitches", home, {{"battleId", id}}), 200);
    ASSERT_EQ(runStatus(home, {{"battleId", id}, {"isHome", "1"}}), 200);
    // State 5 ends the battle and needs a decided score. At 3:3 it is refused; the next run makes
    // it 4:3, and then 3 is refused and 5 accepted. The pitcher may not end it in either case.
    EXPECT_EQ(status("/BattlePitch/ResolveHalf", home, {{"battleId", id}, {"transitionId", "5"}}), 409);  // 3:3
    ASSERT_EQ(runStatus(home, {{"battleId", id}, {"isHome", "1"}}), 200);
    EXPECT_EQ(status("/BattlePitch/ResolveHalf", home, {{"battleId", id}, {"transitionId", "3"}}), 409);
    EXPECT_EQ(status("/BattlePitch/ResolveHalf", away, {{"battleId", id}, {"transitionId", "5"}}), 403);
    ASSERT_EQ(status("/BattlePitch/ResolveHalf", home, {{"battleId", id}, {"transitionId", "5"}}), 200);

    // Both lobbies show how it ended, the loser's too, for three days.
    for (const Player* side : {&home, &away}) {
        EXPECT_EQ(battle(*side, id)["TransitionId"], 5);
        EXPECT_EQ(battle(*side, id)["HomeScore"], 4);
    }
    // Three days are 259200000 ms, counted from the final ResolveHalf because nothing since then
    // has moved the clock. The battle is listed one millisecond before that and gone at exactly
    // that age.
    server().clock().advance(3LL * 24 * 60 * 60 * 1000 - 1);
    EXPECT_FALSE(battle(away, id).is_null());
    server().clock().advance(1);
    EXPECT_TRUE(battle(away, id).is_null());
    EXPECT_TRUE(battle(home, id).is_null());
    EXPECT_EQ(career(home)["BattleWins"], 1);
    EXPECT_EQ(career(away)["BattleWins"], 0);
    EXPECT_EQ(post("/SeasonPass/FetchSeasonProgress", home.with({})).body, "1:0:1");
    // The loser asks and gets one entry, so a player without wins is not on the board.
    EXPECT_EQ(post("/Stats/FetchWinLeaders", away.with({{"gamemode", "0"}})).body, "HomeTeam:1");
    // A finished battle no longer blocks a new challenge between the same two.
    EXPECT_EQ(status("/BattlePitch/ValidateChallengeRequest", home, {{"opponentId", away.id}}), 200);
}

TEST_P(BattleHandlers, OnlyTheBatterScoresAtMostSixRunsAHalf) {
    Player home = server().createPlayer("Pitcher1");
    Player away = server().createPlayer("Batter11");
    std::string id = challenge(home, away);
    EXPECT_EQ(runStatus(away, {{"battleId", id}, {"isHome", "0"}}), 409);  // not fetched yet
    ASSERT_EQ(status("/BattlePitch/GetPitches", away, {{"battleId", id}}), 200);
    // The pitcher is refused by role with 403. The batter claiming the other side gets 400,
    // because isHome must agree with who is calling.
    EXPECT_EQ(runStatus(home, {{"battleId", id}, {"isHome", "1"}}), 403);
    EXPECT_EQ(runStatus(away, {{"battleId", id}, {"isHome", "1"}}), 400);
    for (int i = 0; i < 6; ++i) ASSERT_EQ(runStatus(away, {{"battleId", id}, {"isHome", "0"}}), 200);
    // runStatus has let enough time pass, so this seventh run is refused for the limit of six and
    // not for its pace.
    EXPECT_EQ(runStatus(away, {{"battleId", id}, {"isHome", "0"}}), 409);
    EXPECT_EQ(battle(home, id)["AwayScore"], 6);
    Player stranger = server().createPlayer("Stranger");
    // An existing battle the caller is not part of gives 403, an unknown id 404.
    EXPECT_EQ(runStatus(stranger, {{"battleId", id}, {"isHome", "0"}}), 403);
    EXPECT_EQ(runStatus(stranger, {{"battleId", "9999"}, {"isHome", "0"}}), 404);
}

TEST_P(BattleHandlers, ARunSoonerThanAPitchCanComeIsRefusedAndNotCounted) {
    Player home = server().createPlayer("Pacer111");
    Player away = server().createPlayer("Rusher11");
    std::string id = challenge(home, away);
    ASSERT_EQ(status("/BattlePitch/GetPitches", away, {{"battleId", id}}), 200);
    // Calls status directly to keep the clock still. With this run at 0 ms, the one at 1999 is
    // refused and the one at 2000 counts, so a refused run does not restart the wait.
    ASSERT_EQ(status("/BattlePitch/RegisterHit", away, {{"battleId", id}, {"isHome", "0"}}), 200);
    server().clock().advance(RUN_INTERVAL_MS - 1);
    EXPECT_EQ(status("/BattlePitch/RegisterHit", away, {{"battleId", id}, {"isHome", "0"}}), 409);
    server().clock().advance(1);
    EXPECT_EQ(status("/BattlePitch/RegisterHit", away, {{"battleId", id}, {"isHome", "0"}}), 200);
    EXPECT_EQ(battle(home, id)["AwayScore"], 2);
}

TEST_P(BattleHandlers, UploadsComeOnlyFromThePitcherInTurnWithAValidPacket) {
    Player home = server().createPlayer("Uploader");
    Player away = server().createPlayer("Receiver");
    std::string id = challenge(home, away);
    auto upload = [&](const Player& who, const std::string& opponent, const std::string& hand,
                      const std::string& packet) {
        return status("/BattlePitch/UploadPitch", who,
                      {{"battleId", id}, {"opponentId", opponent}, {"pitchHand", hand}, {"battlePacket", packet}});
    };
    EXPECT_EQ(upload(home, away.id, "1", PACKET), 409);  // pitches are waiting for the batter
    // Closing the first half makes away the pitcher, so the same upload by home changes from 409
    // to 403.
    batHalf(away, false, id, 1, 3);
    EXPECT_EQ(upload(home, away.id, "1", PACKET), 403);
    // These five uploads come from the right player at the right time, so the 400 is for their
    // content. They leave the turn open, as the valid upload after them shows.
    EXPECT_EQ(upload(away, home.id, "1", LEFT_PACKET), 400);                            // hand differs
    EXPECT_EQ(upload(away, home.id, "0", "Left,1:11,2:12,3:13,4:16,5:12"), 400);        // five pitches
    EXPECT_EQ(upload(away, home.id, "0", "Left,-1:11,2:12,3:13,4:16,5:12,6:18"), 400);  // softball key
    EXPECT_EQ(upload(away, home.id, "0", "Left,1:10,2:12,3:13,4:16,5:12,6:18"), 400);   // starts off the grid
    EXPECT_EQ(upload(away, away.id, "0", LEFT_PACKET), 400);
    EXPECT_EQ(upload(away, home.id, "0", LEFT_PACKET), 200);
    // The first upload has put its pitches before the batter, so a second one is out of turn.
    EXPECT_EQ(upload(away, home.id, "0", LEFT_PACKET), 409);
    EXPECT_EQ(post("/BattlePitch/GetPitches", home.with({{"battleId", id}})).body, LEFT_PACKET);
}

TEST_P(BattleHandlers, TheFeeCreditIsPaidOrWaivedConsumedByTheStartAndRefundedOnlyWhenPaid) {
    Player player = server().createPlayer("FeePayer");
    server().setSeeds(player, 19);
    auto accept = [&](const char* waive) {
        return status("/BattlePitch/AcceptBattle", player, {{"battleId", "-1"}, {"doWaiveFee", waive}});
    };
    // The fee is 20 seeds, so 19 are one too few.
    EXPECT_EQ(accept("false"), 402);
    // doWaiveFee is matched by exact case, so TRUE is a malformed field and not a waiver.
    EXPECT_EQ(accept("TRUE"), 400);
    server().setSeeds(player, 20);
    EXPECT_EQ(accept("false"), 200);
    EXPECT_EQ(seeds(player), 0);
    // A credit still held is reused: no second charge, and paying again takes nothing.
    EXPECT_EQ(accept("true"), 200);
    server().setSeeds(player, 25);
    EXPECT_EQ(accept("false"), 200);
    EXPECT_EQ(seeds(player), 25);
    // Emptying the balance makes the refund visible as exactly 20. It also uses up the credit, so
    // the second request gets 409 and adds nothing.
    server().setSeeds(player, 0);
    EXPECT_EQ(status("/BattlePitch/ProcessRefund", player, {}), 200);
    EXPECT_EQ(seeds(player), 20);
    EXPECT_EQ(status("/BattlePitch/ProcessRefund", player, {}), 409);
    EXPECT_EQ(seeds(player), 20);
    EXPECT_EQ(accept("true"), 200);
    EXPECT_EQ(status("/BattlePitch/ProcessRefund", player, {}), 409);  // a waived fee gives nothing back
    EXPECT_EQ(seeds(player), 20);
    EXPECT_EQ(accept("true"), 200);
    ASSERT_EQ(start(player, "-1").status, 200);
    // The start spent the credit, so there is nothing to refund and a second start needs a new
    // fee.
    EXPECT_EQ(status("/BattlePitch/ProcessRefund", player, {}), 409);
    EXPECT_EQ(start(player, "-1").status, 402);
}

TEST_P(BattleHandlers, RejectingReturnsTheChallengersPaidFee) {
    Player home = server().createPlayer("Challenger");
    Player away = server().createPlayer("Declines");
    server().setSeeds(home, 20);
    ASSERT_EQ(status("/UserProfile/AddFriend", home, {{"friendId", away.id}}), 200);
    ASSERT_EQ(status("/BattlePitch/AcceptBattle", home, {{"battleId", "-1"}, {"doWaiveFee", "false"}}), 200);
    std::string id = start(home, away.id).body;
    EXPECT_EQ(seeds(home), 0);
    // Rejecting is for the challenged side, and opponentId must name the other player: away naming
    // itself gets 400. Neither refusal closes the battle, since the correct request after them
    // succeeds.
    EXPECT_EQ(status("/BattlePitch/RejectBattle", home, {{"battleId", id}, {"opponentId", away.id}}), 403);
    EXPECT_EQ(status("/BattlePitch/RejectBattle", away, {{"battleId", id}, {"opponentId", away.id}}), 400);
    EXPECT_EQ(status("/BattlePitch/RejectBattle", away, {{"battleId", id}, {"opponentId", home.id}}), 200);
    EXPECT_EQ(seeds(home), 20);
    EXPECT_TRUE(battle(away, id).is_null());
    // The balance is read again because a repeated rejection must not pay the 20 seeds back twice.
    EXPECT_EQ(status("/BattlePitch/RejectBattle", away, {{"battleId", id}, {"opponentId", home.id}}), 409);
    EXPECT_EQ(seeds(home), 20);

    // Home and away are friends already, and challenge expects adding the friend again to succeed.
    // An accepted battle can no longer be rejected.
    std::string accepted = challenge(home, away);
    EXPECT_EQ(status("/BattlePitch/RejectBattle", away, {{"battleId", accepted}, {"opponentId", home.id}}), 409);
}

TEST_P(BattleHandlers, ChallengesGoToFriendsWithAnOpenBackground) {
    Player home = server().createPlayer("Lonely1");
    Player other = server().createPlayer("NotAFriend");
    // One credit is settled here and has to last through the six refused starts below, or the
    // final start would get 402.
    ASSERT_EQ(waiveNewBattleFee(home), 200);
    EXPECT_EQ(start(home, other.id).status, 403);
    EXPECT_EQ(start(home, home.id).status, 400);
    // This background is well-formed but not open to the player, hence 403; the path-like text
    // further down is no background id at all, hence 400.
    EXPECT_EQ(post("/BattlePitch/StartBattle", home.with({{"battleType", "0"},
                                                          {"pitchHand", "1"},
                                                          {"awayUserId", "-1"},
                                                          {"battlePacket", PACKET},
                                                          {"backgroundID", "S1T3_2048"}}))
                  .status,
              403);
    EXPECT_EQ(post("/BattlePitch/StartBattle", home.with({{"battleType", "0"},
                                                          {"pitchHand", "1"},
                                                          {"awayUserId", "-1"},
                                                          {"battlePacket", PACKET},
                                                          {"backgroundID", "../../x"}}))
                  .status,
              400);
    // A battle of type 0 refuses the negative key of the first pitch.
    EXPECT_EQ(start(home, "-1", "Right,-4:12,1:7,3:17,5:13,2:6,6:13").status, 400);
    EXPECT_EQ(start(home, "-1").status, 200);  // the credit survived the refusals
}

TEST_P(BattleHandlers, RandomMatchingPairsByBallTypeWithTheOldestOpenBattle) {
    Player first = server().createPlayer("RandomOne");
    Player softball = server().createPlayer("Softie", 1);
    Player second = server().createPlayer("RandomTwo");
    auto match = [&](const Player& player, const char* ballType) {
        return post("/BattlePitch/MatchRandom", player.with({{"ballType", ballType}}));
    };
    EXPECT_EQ(match(first, "0").status, 402);
    ASSERT_EQ(waiveNewBattleFee(first), 200);
    // 204 means there is no open battle to join. The credit is kept in that case, which lets the
    // player open a battle with it straight away.
    EXPECT_EQ(match(first, "0").status, 204);
    HttpReply opened = start(first, "-1");
    ASSERT_EQ(opened.status, 200);
    nlohmann::json mine = battle(first, opened.body);
    // Until someone joins, the away side is a placeholder with id -1 and the name Random.
    EXPECT_EQ(mine["AwayUserId"], -1);
    EXPECT_EQ(mine["AwayDisplayName"], "Random");
    EXPECT_EQ(match(first, "0").status, 402);

    ASSERT_EQ(waiveNewBattleFee(softball), 200);
    // The first player's battle is open at this point but has ball type 0, so a request for type 1
    // does not find it.
    EXPECT_EQ(match(softball, "1").status, 204);
    ASSERT_EQ(waiveNewBattleFee(second), 200);
    HttpReply matched = match(second, "0");
    ASSERT_EQ(matched.status, 200);
    nlohmann::json joined = nlohmann::json::parse(matched.body);
    EXPECT_EQ(std::to_string(joined["Id"].get<int>()), opened.body);
    EXPECT_EQ(joined["AwayUserId"], std::stoi(second.id));
    EXPECT_EQ(joined["AwayDisplayName"], "RandomTwo");
    EXPECT_EQ(joined["Fee"], 20);
    EXPECT_EQ(match(second, "0").status, 402);  // the credit was consumed by joining
    // Joining has settled the second player's fee, so the pitches can be fetched without another
    // AcceptBattle.
    EXPECT_EQ(post("/BattlePitch/GetPitches", second.with({{"battleId", opened.body}})).body, PACKET);
}

TEST_P(BattleHandlers, AHalfItsBatterLeftIsClosedAfterTheTimeout) {
    Player home = server().createPlayer("Patient1");
    Player away = server().createPlayer("Vanished");
    std::string id = challenge(home, away);
    ASSERT_EQ(status("/BattlePitch/GetPitches", away, {{"battleId", id}}), 200);
    // The fetch and this run happen at the same instant, as neither moves the clock, so the 30
    // minutes, 1800000 ms, start here.
    ASSERT_EQ(status("/BattlePitch/RegisterHit", away, {{"battleId", id}, {"isHome", "0"}}), 200);
    server().clock().advance(30 * 60 * 1000 - 1);
    EXPECT_EQ(battle(home, id)["TransitionId"], 2);
    server().clock().advance(1);
    nlohmann::json closed = battle(home, id);
    // The timeout closes the half as a ResolveHalf with 4 would: the run already scored stays, the
    // half number goes up and the absent batter is the next pitcher.
    EXPECT_EQ(closed["TransitionId"], 4);
    EXPECT_EQ(closed["Half"], 2);
    EXPECT_EQ(closed["PitcherId"], std::stoi(away.id));
    EXPECT_EQ(closed["AwayScore"], 1);
    // The batter coming back finds the half closed, so a late resolve cannot close it a second
    // time.
    EXPECT_EQ(status("/BattlePitch/ResolveHalf", away, {{"battleId", id}, {"transitionId", "3"}}), 409);
}

KOVALT_SERVER_TEST_SUITE(BattleHandlers);

}  // namespace
}  // namespace kovalt::server::test
