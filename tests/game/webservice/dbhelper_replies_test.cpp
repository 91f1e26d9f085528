/*
 * Checks what requests do with their replies: which callback runs for which status, and what
 * changes in the profiles, catalogs and settings. Tests queue a reply, run the routine to its end
 * and compare `calls`, which holds callbacks and profile events in the order they happened. Broad
 * tables cover the routing by status and the seed totals; single tests follow one request through
 * a refusal and a success. The last table feeds in malformed bodies, which must change nothing and
 * must not be quoted in the log.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/game/webservice/dbhelper_fixture.h"

namespace kovalt::testing {
namespace {

using Calls = std::vector<std::string>;

WebReply Status(int status, std::string body = "") { return {status, std::move(body)}; }
// No status at all: the request ended without an answer. This is a case of its own, apart from
// error statuses such as 500.
const WebReply NO_REPLY{std::nullopt, ""};

// Differs from the fixture's player in seeds, baller, background and a third friend, so a replaced
// profile can be told from the old one.
const char* PROFILE_JSON =
    R"({"Id":42,"DisplayName":"Slugger","ActiveGameType":1,"SelectedBallerId":"karen-sb","SeedCount":250,)"
    R"("HomefieldSpriteID":"S9T9_2048","Friends":[3,5,8]})";
// Level 3 against the fixture's 2, so old and new values can be told apart in the recorded events.
const char* CAREER_JSON = R"({"CurrentLevel":3,"HighestLevel":4,"BestHitStreak":9})";
// The signed-in player, 42, is the away side here. A hand of -1 is accepted, while a 7 is rejected
// as out of range in the malformed-body table.
const char* BATTLE_JSON =
    R"({"Id":31,"BallType":1,"TransitionId":1,"HomeUserId":9,"HomePitchHand":0,"AwayUserId":42,)"
    R"("AwayPitchHand":-1,"HomeScore":2,"AwayScore":0,"PitcherId":42,"Half":2,"HomeDisplayName":"Ace",)"
    R"("HomeBallerId":"knucks-sb","AwayDisplayName":"Slugger","AwayBallerId":"zz1-basic-sb","Fee":20,)"
    R"("HomefieldSpriteID":"S3T0_2048"})";

struct ReplyCase {
    std::string name;
    std::function<Routine(DBHelperTest&)> make;
    WebReply reply;
    // The full list in order, not a subset: a callback too many fails the row as well.
    Calls expected;
};

class DBHelperReplyTest : public DBHelperTest {
protected:
    // `calls` also receives the profile events, so a row that expects just {"cb"} shows in
    // addition that no profile event was raised. Profiles are not reset between rows.
    void Check(const std::vector<ReplyCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            calls.clear();
            client.QueueReply(c.reply);
            Run(c.make(*this));
            EXPECT_EQ(calls, c.expected);
        }
    }
};

// Which callbacks run for which status: the routing of every request.
TEST_F(DBHelperReplyTest, CallbacksRunByStatus) {
    // Sign-in has three outcomes. A 400 means outdated; the other rows in this table, including a
    // 200 without a usable profile, end in failed, so the player is not left without a way
    // forward.
    auto login = [](DBHelperTest& t) {
        return DBHelper::TryBananaLogin(t.Mark("success"), t.Mark("failed"), t.Mark("outdated"));
    };
    // Activation looks at the status alone: a 200 with no body succeeds, and a refusal or a
    // missing answer fails.
    auto power = [](DBHelperTest& t) {
        return DBHelper::TryActivateSuperPower(Power::Agent, t.Mark("success"), t.Mark("failed"));
    };
    // The 500 row reports failure, but the 404 row runs neither callback. A caller therefore
    // cannot count on hearing back from this request.
    auto addFriend = [](DBHelperTest& t) { return DBHelper::AddFriend("9", t.Mark("success"), t.Mark("failed")); };
    // Here 409 is the status that reports failure, while a 500 stays silent, the reverse of what
    // adding a friend does with a 500.
    auto challenge = [](DBHelperTest& t) {
        return DBHelper::ValidateChallengeRequest(9, t.Mark("success"), t.Mark("failed"));
    };
    // The one purchase decided by its body. Case and surrounding white space are ignored, so "
    // true\r\n" succeeds; "False" fails even with a 200, and "true" does not rescue a 402.
    auto baller = [](DBHelperTest& t) { return DBHelper::TryBallerPurchase("b", t.Mark("success"), t.Mark("failed")); };
    // Unlike the baller purchase, this one ignores the body: a 200 with arbitrary text succeeds.
    auto superPower = [](DBHelperTest& t) {
        return DBHelper::TrySuperPowerPurchase("Balk", t.Mark("success"), t.Mark("failed"));
    };
    // Requests with a single callback fall into two groups. Account creation and the strikeout
    // call back even after an error or no answer, because the caller has to move on; the others
    // stay silent on failure. Success means exactly 200, as the pitch upload answered with 201
    // shows. An empty board is still passed on as text.
    Check({
        {"login 200 empty body", login, Status(200), {"failed"}},
        {"login 400", login, Status(400, "anything"), {"outdated"}},
        {"login 401", login, Status(401, "refused"), {"failed"}},
        {"login no reply", login, NO_REPLY, {"failed"}},
        // Whatever does not sign in offers the way to sign in again.
        {"login 500 with a body", login, Status(500, "oops"), {"failed"}},
        {"login 200 not a profile", login, Status(200, "<html>maintenance</html>"), {"failed"}},
        {"create account 500",
         [](DBHelperTest& t) { return DBHelper::TryCreateAccount("8", t.Mark("cb")); },
         Status(500),
         {"cb"}},
        {"submit age 200", [](DBHelperTest& t) { return DBHelper::SubmitAge("8", t.Mark("cb")); }, Status(200), {"cb"}},
        {"submit age 500", [](DBHelperTest& t) { return DBHelper::SubmitAge("8", t.Mark("cb")); }, Status(500), {}},
        {"submit e-mail 200",
         [](DBHelperTest& t) { return DBHelper::SubmitEmail("a@b", t.Mark("cb")); },
         Status(200),
         {"cb"}},
        {"strikeout no reply",
         [](DBHelperTest& t) { return DBHelper::RegisterCareerStrikeout(t.Mark("cb")); },
         NO_REPLY,
         {"cb"}},
        {"power 200", power, Status(200), {"success"}},
        {"power 403", power, Status(403), {"failed"}},
        {"power no reply", power, NO_REPLY, {"failed"}},
        {"hit leaders 200 empty",
         [](DBHelperTest& t) { return DBHelper::FetchHitLeaders(t.MarkText("board")); },
         Status(200),
         {"board()"}},
        {"win leaders 500",
         [](DBHelperTest& t) { return DBHelper::FetchWinLeaders(t.MarkText("board")); },
         Status(500, "x"),
         {}},
        {"season 200",
         [](DBHelperTest& t) { return DBHelper::FetchSeasonProgress(t.MarkText("season")); },
         Status(200, "3|120"),
         {"season(3|120)"}},
        {"season update 200",
         [](DBHelperTest& t) { return DBHelper::UpdateSeasonProgress(t.MarkText("season")); },
         Status(200, "4|130"),
         {"season(4|130)"}},
        {"backgrounds 200",
         [](DBHelperTest& t) { return DBHelper::FetchBackgroundIDs(t.MarkText("ids")); },
         Status(200, "S1T0,S2T0"),
         {"ids(S1T0,S2T0)"}},
        {"add friend 200", addFriend, Status(200), {"success"}},
        {"add friend 500", addFriend, Status(500), {"failed"}},
        {"add friend 404", addFriend, Status(404), {}},
        {"waive fee 200",
         [](DBHelperTest& t) { return DBHelper::WaiveBattleFee(7, t.Mark("cb")); },
         Status(200),
         {"cb"}},
        {"accept 500", [](DBHelperTest& t) { return DBHelper::Acceptbattle(7, t.Mark("cb")); }, Status(500), {}},
        {"reject 200", [](DBHelperTest& t) { return DBHelper::RejectBattle(7, 9, t.Mark("cb")); }, Status(200), {"cb"}},
        {"resolve half 200",
         [](DBHelperTest& t) { return DBHelper::ResolveHalf(7, 3, t.Mark("cb")); },
         Status(200),
         {"cb"}},
        {"register hit 200",
         [](DBHelperTest& t) { return DBHelper::RegisterHit(7, true, t.Mark("cb")); },
         Status(200),
         {"cb"}},
        {"start battle 200",
         [](DBHelperTest& t) { return DBHelper::StartBattlePitch(9, PitchHand::Left, "Left", t.Mark("cb")); },
         Status(200),
         {"cb"}},
        {"send pitch 201",
         [](DBHelperTest& t) { return DBHelper::SendBattlePitch(7, 9, PitchHand::Left, "Left", t.Mark("cb")); },
         Status(201),
         {}},
        {"challenge 200", challenge, Status(200), {"success"}},
        {"challenge 409", challenge, Status(409), {"failed"}},
        {"challenge 500", challenge, Status(500), {}},
        {"baller False", baller, Status(200, "False"), {"failed"}},
        {"baller TRUE", baller, Status(200, "TRUE"), {"success"}},
        {"baller true with white space", baller, Status(200, " true\r\n"), {"success"}},
        {"baller 402 true", baller, Status(402, "true"), {"failed"}},
        {"baller no reply", baller, NO_REPLY, {"failed"}},
        {"super power 200 any body", superPower, Status(200, "whatever"), {"success"}},
        {"super power 500", superPower, Status(500), {"failed"}},
        {"event baller 200",
         [](DBHelperTest& t) { return DBHelper::UnlockEventBaller(t.Mark("cb")); },
         Status(200),
         {"cb"}},
        {"event baller 500",
         [](DBHelperTest& t) { return DBHelper::UnlockEventBaller(t.Mark("cb")); },
         Status(500),
         {}},
    });
}

TEST_F(DBHelperReplyTest, AbsentCallbacksAreSkipped) {
    // A success, an error and no answer send each request down its different branches, and on each
    // of them an absent callback has to be noticed before it is called.
    const WebReply replies[] = {Status(200, "true"), Status(500), NO_REPLY};
    for (const auto& reply : replies) {
        client.QueueReply(reply);
        Run(DBHelper::TryBallerPurchase("b", {}, {}));
        client.QueueReply(reply);
        Run(DBHelper::TryBananaLogin({}, {}, {}));
        client.QueueReply(reply);
        Run(DBHelper::ProcessRefund({}));
    }
    // Nothing is left waiting, so the requests ended even with nobody to tell.
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(DBHelperReplyTest, CreateAccountStoresTheNumberAndKey) {
    // Starts from a device without an account, so the number and key checked below can come from
    // nowhere but the reply.
    settings.DeleteAll();
    player->Id = 0;
    // The number stands before the colon and the key after it.
    client.QueueReply(Status(200, "42:fresh-key"));
    Run(DBHelper::TryCreateAccount("--", Mark("cb")));
    EXPECT_EQ(calls, Calls{"cb"});
    EXPECT_EQ(settings.GetInt("playerId"), 42);
    EXPECT_EQ(settings.GetString("banana"), "fresh-key");
    // The number is also written into the existing profile, so that it agrees with the settings
    // without a sign-in first.
    EXPECT_EQ(PlayerProfile::Instance()->Id, 42);
}

TEST_F(DBHelperReplyTest, CreateAccountReplyThatIsNotNumberAndKeyStoresNothing) {
    // No colon, a number that does not parse, a number without a key, and nothing at all.
    for (const char* body : {"fresh-key-without-colon", "abc:fresh-key", "42:", ""}) {
        SCOPED_TRACE(body);
        settings.DeleteAll();
        calls.clear();
        // Cleared for each row, so the warning found below belongs to this reply and not to an
        // earlier one.
        log::ClearRecentLines();
        client.QueueReply(Status(200, body));
        Run(DBHelper::TryCreateAccount("8", Mark("cb")));
        EXPECT_EQ(calls, Calls{"cb"});
        // The two values are stored together or not at all: "42:" has a valid number, and even
        // that is not kept.
        EXPECT_FALSE(settings.HasKey("banana"));
        EXPECT_FALSE(settings.HasKey("playerId"));
        EXPECT_TRUE(LoggedWarning());
        // Some of these bodies contain a key, so the warning must describe the problem without
        // quoting the reply.
        EXPECT_FALSE(LogsMention("fresh-key"));
    }
}

TEST_F(DBHelperReplyTest, LoginReplacesTheProfileThenAppliesTheStoredBackground) {
    // Holding the old profile keeps its address in use, so the new one cannot compare equal by
    // chance.
    auto before = PlayerProfile::Instance();
    std::string backgroundSeenByListener;
    auto listener =
        PlayerProfile::OnProfileUpdated().Subscribe([&](PlayerProfile& p, const PlayerProfileUpdatedEventArgs&) {
            // Copies the text during the event, since the field is overwritten shortly afterwards.
            backgroundSeenByListener = p.HomefieldSpriteID;
        });

    // The choice stored on the device outranks the background in the reply: S9T9 arrives and S5T2
    // remains.
    settings.SetString("homebackgroundid", "S5T2_2048");
    client.QueueReply(Status(200, PROFILE_JSON));
    Run(DBHelper::TryBananaLogin(Mark("success"), Mark("failed"), Mark("outdated")));

    auto now = PlayerProfile::Instance();
    ASSERT_NE(now, before);
    EXPECT_EQ(now->SeedCount, 250);
    EXPECT_EQ(now->Friends, (std::vector<std::int32_t>{3, 5, 8}));
    EXPECT_EQ(now->HomefieldSpriteID, "S5T2_2048");
    // Listeners are told before the background is applied.
    EXPECT_EQ(backgroundSeenByListener, "S9T9_2048");
    // A single player event: applying the background raises no second one, so a listener that
    // needs the final background has to read it later.
    EXPECT_EQ(calls, (Calls{"player event", "success"}));
}

TEST_F(DBHelperReplyTest, FirstLoginStoresTheStarterBackground) {
    // The fixture stores no background, so the starter one is both saved and applied, again in
    // place of the S9T9 from the reply.
    client.QueueReply(Status(200, PROFILE_JSON));
    // The number 7 and the typed key serve this one request; the stored credentials checked below
    // are still the fixture's.
    Run(DBHelper::TryBananaLogin(7, "typed", Mark("success"), {}, {}));
    EXPECT_EQ(settings.GetString("homebackgroundid"), "S1T0_2048");
    EXPECT_EQ(PlayerProfile::Instance()->HomefieldSpriteID, "S1T0_2048");
    // The recovery sign-in stores the credentials itself.
    EXPECT_EQ(settings.GetInt("playerId"), 42);
    EXPECT_EQ(settings.GetString("banana"), LOGIN_KEY);
}

TEST_F(DBHelperReplyTest, SeedTotalReplies) {
    struct Case {
        std::string name;
        std::function<Routine(DBHelperTest&)> make;
        WebReply reply;
        // The total expected on the profile afterwards, starting from 100.
        std::int32_t seeds;
        Calls expected;
    };
    // A number in the reply is the new total and replaces the old one: 125 gives 125, not 225.
    // Accepting and refunding get no number back, so they change the total themselves by 20,
    // giving 80 and 120. The event comes before the callback, so the callback finds the new total.
    // On a 500 the total stays, even with a number in the body, yet doubling and refunding still
    // call back.
    const std::vector<Case> cases = {
        {"hit 125",
         [](DBHelperTest&) { return DBHelper::RegisterCareerHit(); },
         Status(200, "125"),
         125,
         {"player event"}},
        {"hit empty", [](DBHelperTest&) { return DBHelper::RegisterCareerHit(); }, Status(200), 100, {}},
        {"hit 500", [](DBHelperTest&) { return DBHelper::RegisterCareerHit(); }, Status(500, "125"), 100, {}},
        {"win 130",
         [](DBHelperTest&) { return DBHelper::RegisterCareerWin(false); },
         Status(200, "130\n"),
         130,
         {"player event"}},
        {"double seeds 200",
         [](DBHelperTest& t) { return DBHelper::AwardDoubleSeeds(t.Mark("cb")); },
         Status(200, "160"),
         160,
         {"player event", "cb"}},
        {"double seeds 500",
         [](DBHelperTest& t) { return DBHelper::AwardDoubleSeeds(t.Mark("cb")); },
         Status(500, "160"),
         100,
         {"cb"}},
        {"accept pays 20",
         [](DBHelperTest& t) { return DBHelper::Acceptbattle(7, t.Mark("cb")); },
         Status(200),
         80,
         {"player event", "cb"}},
        {"waive keeps seeds",
         [](DBHelperTest& t) { return DBHelper::WaiveBattleFee(7, t.Mark("cb")); },
         Status(200),
         100,
         {"cb"}},
        {"refund gives 20",
         [](DBHelperTest& t) { return DBHelper::ProcessRefund(t.Mark("cb")); },
         Status(200),
         120,
         {"player event", "cb"}},
        {"refund 500", [](DBHelperTest& t) { return DBHelper::ProcessRefund(t.Mark("cb")); }, Status(500), 100, {"cb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These requests change the current profile in place, so the fixture's pointer serves both
        // to reset the total and to read the result.
        player->SeedCount = 100;
        calls.clear();
        client.QueueReply(c.reply);
        Run(c.make(*this));
        EXPECT_EQ(player->SeedCount, c.seeds);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(DBHelperReplyTest, UpdateBallerIdChangesTheProfileOnlyWhenAccepted) {
    // The refusal comes first, while the old baller is still selected; after a success an
    // unchanged value would prove nothing.
    client.QueueReply(Status(403));
    Run(DBHelper::UpdateBallerId("karen-sb"));
    EXPECT_EQ(player->SelectedBallerId, "zz1-basic-sb");
    EXPECT_TRUE(calls.empty());

    client.QueueReply(Status(200));
    Run(DBHelper::UpdateBallerId("karen-sb"));
    EXPECT_EQ(player->SelectedBallerId, "karen-sb");
    // One event from two requests: the refused one raised none.
    EXPECT_EQ(calls, Calls{"player event"});
}

TEST_F(DBHelperReplyTest, SetToLastLevelClearsTheStrikeoutOnlyWhenAccepted) {
    // Marks a pending strikeout. It has to survive a failed request, or the player would escape
    // the loss of a level that the service has not recorded.
    settings.SetInt("didstrikeout", 1);
    client.QueueReply(Status(500));
    Run(DBHelper::SetToLastLevel(Mark("cb")));
    EXPECT_EQ(settings.GetInt("didstrikeout"), 1);
    EXPECT_TRUE(calls.empty());

    client.QueueReply(Status(200));
    Run(DBHelper::SetToLastLevel(Mark("cb")));
    // Cleared to 0 and not removed, and the callback runs for the accepted request alone.
    EXPECT_EQ(settings.GetInt("didstrikeout"), 0);
    EXPECT_EQ(calls, Calls{"cb"});
}

TEST_F(DBHelperReplyTest, FirstCareerReplyCreatesTheInstanceAndRaisesOnce) {
    // Removes the career the fixture created, so the reply finds no instance to replace.
    CareerProfile::ResetForTests();
    careerEvents =
        CareerProfile::OnProfileUpdated().Subscribe([this](CareerProfile& p, const CareerProfileUpdatedEventArgs&) {
            calls.push_back("career event " + std::to_string(static_cast<int>(p.CurrentLevel)));
        });
    client.QueueReply(Status(200, CAREER_JSON));
    Run(DBHelper::GetCareerProfile(Mark("cb")));
    ASSERT_NE(CareerProfile::Instance(), nullptr);
    EXPECT_EQ(CareerProfile::Instance()->HighestLevel, BattingLevel::Majors);
    // There is no old profile to announce, so one event with the new level is enough, and it comes
    // before the callback.
    EXPECT_EQ(calls, (Calls{"career event 3", "cb"}));
}

TEST_F(DBHelperReplyTest, LaterCareerReplyReplacesTheInstanceAndEndsOnTheNewValues) {
    // Takes the place of the fixture's handler, so each raise is recorded once and with its level.
    careerEvents =
        CareerProfile::OnProfileUpdated().Subscribe([this](CareerProfile&, const CareerProfileUpdatedEventArgs& args) {
            calls.push_back("career event " + std::to_string(static_cast<int>(args.CareerProfile.CurrentLevel)));
        });
    client.QueueReply(Status(200, CAREER_JSON));
    Run(DBHelper::GetCareerProfile(Mark("cb")));
    EXPECT_NE(CareerProfile::Instance(), career);
    // The replaced profile is announced first with level 2, then the new one with 3. The order
    // matters to listeners that show whatever they were told last.
    EXPECT_EQ(calls, (Calls{"career event 2", "career event 3", "cb"}));
}

TEST_F(DBHelperReplyTest, MatchRandomOpensTheBattleItGets) {
    std::vector<BattleCatalog::BattleProfile> opened;
    auto open = [&opened](BattleCatalog::BattleProfile battle) { opened.push_back(std::move(battle)); };

    client.QueueReply(Status(200, BATTLE_JSON));
    Run(DBHelper::MatchRandom(open));
    client.QueueReply(Status(204));
    Run(DBHelper::MatchRandom(open));
    client.QueueReply(Status(500, BATTLE_JSON));
    Run(DBHelper::MatchRandom(open));

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].Id, 31);
    EXPECT_EQ(opened[0].Fee, 20);
    // The 204 has no body, so this battle is put together locally. An id of -1 marks the battle
    // and the opponent as not known yet, while the home side and the ball type come from the
    // signed-in player.
    EXPECT_EQ(opened[1].Id, -1);
    EXPECT_EQ(opened[1].AwayUserId, -1);
    EXPECT_EQ(opened[1].AwayDisplayName, "Random");
    EXPECT_EQ(opened[1].AwayBallerId, "zz1-basic-bb");
    EXPECT_EQ(opened[1].HomeUserId, 42);
    EXPECT_EQ(opened[1].BallType, BallType::Softball);
}

TEST_F(DBHelperReplyTest, GetPitchesHandsOverThePiecesOrSaysNothingIsWaiting) {
    std::vector<std::vector<std::string>> loaded;
    int pushed = 0;
    // Builds a new routine for each reply, since one cannot be started again. The callbacks write
    // to the locals above by reference.
    auto make = [&] {
        return DBHelper::GetPitches(
            7, [&loaded](std::vector<std::string> pieces) { loaded.push_back(std::move(pieces)); },
            [&pushed] { ++pushed; });
    };
    // A 200 without text means that no pitches are waiting, which has a callback of its own.
    client.QueueReply(Status(200));
    Run(make());
    EXPECT_EQ(pushed, 1);
    EXPECT_TRUE(loaded.empty());

    client.QueueReply(Status(200, "Right,4:12,1:7"));
    Run(make());
    EXPECT_EQ(pushed, 1);
    ASSERT_EQ(loaded.size(), 1u);
    // The text is split at the commas alone; the pairs joined by a colon are passed on whole.
    EXPECT_EQ(loaded[0], (std::vector<std::string>{"Right", "4:12", "1:7"}));

    // With a 404 neither callback runs, even though the body could be split.
    client.QueueReply(Status(404, "Right,4:12"));
    Run(make());
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(DBHelperReplyTest, ActiveBattlesReplaceTheCatalog) {
    int loaded = 0;
    auto handler = [&loaded](DBHelper::ReplySender&, const EventArgs&) { ++loaded; };
    // The list arrives wrapped in an object under "Values", here with a single battle in it.
    client.QueueReply(Status(200, std::string(R"({"Values":[)") + BATTLE_JSON + "]}"));
    Run(DBHelper::GetActiveBattles(handler));
    // The fixture leaves the catalog unset, so it was this reply that created it.
    ASSERT_NE(BattleCatalog::Instance(), nullptr);
    ASSERT_EQ(BattleCatalog::Instance()->Values.size(), 1u);
    EXPECT_EQ(BattleCatalog::Instance()->Values[0].HomeDisplayName, "Ace");
    EXPECT_EQ(loaded, 1);
}

TEST_F(DBHelperReplyTest, FriendDisplaysReplaceTheCatalogButAnEmptyBodyKeepsIt) {
    const char* friends = R"({"Values":[{"Id":3,"DisplayName":"Ann","SelectedBallerId":"karen-sb"}]})";
    client.QueueReply(Status(200, friends));
    Run(DBHelper::GetFriendInfo(Mark("cb")));
    auto first = FriendCatalog::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Values, (std::vector<FriendCatalog::DisplayProfile>{{3, "Ann", "karen-sb"}}));

    // An empty body counts as nothing new and not as an empty list: the catalog stays the same
    // object, and the callback still runs.
    client.QueueReply(Status(200));
    Run(DBHelper::GetFriendInfo(Mark("cb")));
    EXPECT_EQ(FriendCatalog::Instance(), first);
    EXPECT_EQ(calls, (Calls{"cb", "cb"}));
}

TEST_F(DBHelperReplyTest, SavedFriendListRefreshesTheFriendsList) {
    // Registered once on DBHelper and not passed with the request, so it serves both calls below.
    DBHelper::SetFriendsListRefresh(Mark("refresh"));
    client.QueueReply(Status(500));
    Run(DBHelper::UpdateFriends());
    client.QueueReply(Status(200));
    Run(DBHelper::UpdateFriends());
    // One refresh from two requests: the failed save leaves the list on screen alone.
    EXPECT_EQ(calls, Calls{"refresh"});
}

TEST_F(DBHelperReplyTest, BattleStepsAreLogged) {
    // No callback is given, so the log line is the one sign of success these two checks rely on.
    client.QueueReply(Status(200));
    Run(DBHelper::ResolveHalf(7, 3, {}));
    EXPECT_TRUE(LogsMention("HALF RESOLVED"));
    client.QueueReply(Status(200));
    Run(DBHelper::SendBattlePitch(7, 9, PitchHand::Left, "Left", {}));
    EXPECT_TRUE(LogsMention("SendBattlePitchSuccess"));
}

// A 200 whose body is not the record the request expects: nothing changes,
// no success callback (a sign-in counts as failed), and a warning that does
// not quote the body.
TEST_F(DBHelperReplyTest, MalformedBodiesChangeNothing) {
    // An object cut off in the middle of a string, so parsing fails with the key in it. The JSON
    // library's error messages quote the text last read, so logging such a message unfiltered
    // would put the key into the log.
    const std::string secretish = std::string("{\"banana\":\"") + LOGIN_KEY;
    struct Case {
        std::string name;
        std::function<Routine(DBHelperTest&)> make;
        std::string body;
    };
    // The rows fail at different depths: no JSON, a field of the wrong type, a level or hand out
    // of range, and an object where a list belongs. "12 seeds" must not be read as 12, and
    // 99999999999 is beyond the 2147483647 that a 32-bit total can hold.
    const std::vector<Case> cases = {
        {"login not JSON",
         [](DBHelperTest& t) { return DBHelper::TryBananaLogin(t.Mark("success"), t.Mark("failed"), {}); }, secretish},
        {"login wrong field type",
         [](DBHelperTest& t) { return DBHelper::TryBananaLogin(t.Mark("success"), t.Mark("failed"), {}); },
         R"({"SeedCount":"many"})"},
        {"career not JSON", [](DBHelperTest& t) { return DBHelper::GetCareerProfile(t.Mark("success")); }, secretish},
        {"career level out of range", [](DBHelperTest& t) { return DBHelper::GetCareerProfile(t.Mark("success")); },
         R"({"CurrentLevel":99})"},
        {"seed total not an integer", [](DBHelperTest&) { return DBHelper::RegisterCareerHit(); }, "12 seeds"},
        {"seed total too large", [](DBHelperTest&) { return DBHelper::RegisterCareerWin(true); }, "99999999999"},
        {"friends not a catalog", [](DBHelperTest& t) { return DBHelper::GetFriendInfo(t.Mark("success")); },
         R"({"Values":{"Id":3}})"},
        {"battles not JSON",
         [](DBHelperTest& t) {
             // This callback takes a sender and arguments, so Mark does not fit and the handler
             // records the name itself.
             return DBHelper::GetActiveBattles(
                 [&t](DBHelper::ReplySender&, const EventArgs&) { t.calls.push_back("success"); });
         },
         secretish},
        {"random match hand out of range",
         [](DBHelperTest& t) {
             return DBHelper::MatchRandom([&t](BattleCatalog::BattleProfile) { t.calls.push_back("success"); });
         },
         R"({"Id":3,"HomePitchHand":7})"},
        {"baller purchase neither true nor false",
         [](DBHelperTest& t) { return DBHelper::TryBallerPurchase("b", t.Mark("success"), {}); }, "maybe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        log::ClearRecentLines();
        const auto playerBefore = PlayerProfile::Instance();
        const auto careerBefore = CareerProfile::Instance();
        // Compared in addition to the pointer, because the seed requests change the profile in
        // place and would leave the pointer equal.
        const auto seedsBefore = playerBefore->SeedCount;
        client.QueueReply(Status(200, c.body));
        Run(c.make(*this));
        // Counts instead of expecting an empty list, because a sign-in rightly records "failed"
        // here.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "success"), 0);
        EXPECT_EQ(PlayerProfile::Instance(), playerBefore);
        EXPECT_EQ(PlayerProfile::Instance()->SeedCount, seedsBefore);
        EXPECT_EQ(CareerProfile::Instance(), careerBefore);
        // Both catalogs start out null in the fixture, so this also shows that no earlier row
        // installed one.
        EXPECT_EQ(BattleCatalog::Instance(), nullptr);
        EXPECT_EQ(FriendCatalog::Instance(), nullptr);
        EXPECT_TRUE(LoggedWarning());
        EXPECT_FALSE(LogsMention(c.body));
        // Checked apart from the whole body, since an error message may quote just a part of it.
        EXPECT_FALSE(LogsMention(LOGIN_KEY));
    }
}

}  // namespace
}  // namespace kovalt::testing
