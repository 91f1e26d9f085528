/*
 * Checks what requests put on the wire: the path, the field names, their values and their order. A
 * table pairs a routine factory with the expected path and fields, and one loop starts each
 * routine and inspects the request it sent. No frame is stepped, because starting a routine is
 * enough to send. The remaining tests cover when state is read, which arguments stop a request
 * before it is sent, which callbacks are mandatory, and how the service root is chosen.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/game/webservice/dbhelper_fixture.h"

namespace kovalt::testing {
namespace {

using Fields = std::vector<WebForm::Field>;

// One row of the table. Fields are listed without the credentials, which the loop puts in front
// when the flag is set.
struct FormCase {
    std::string name;
    // A factory, not a finished routine: a routine can be started once, and the const table must
    // not be emptied by moving out of it.
    std::function<Routine()> make;
    std::string path;
    Fields fieldsAfterCredentials;
    // False for account creation, which has no account to name yet, and for the sign-in with
    // explicit arguments, which sends the number and key it was given.
    bool credentials = true;
};

// The user number comes before the key. The comparison is between vectors, so this order is part
// of the check.
Fields Credentials() { return {{"userId", "42"}, {"banana", LOGIN_KEY}}; }

TEST_F(DBHelperTest, EveryRequestPostsItsPathAndFieldsInOrder) {
    // Values that are not arguments come from the fixture: Softball is sent as 1, College as level
    // 2 and the friends {3, 5} as "3,5". An age of "--" becomes 0, and a friend number stays text,
    // so "0077" keeps its zeros. Flags have three spellings that must not be unified: True/False
    // for isBalk, true/false for doWaiveFee and 1/0 for isHome. Accepting a battle and waiving its
    // fee share one path and differ in that flag alone.
    const std::vector<FormCase> cases = {
        {"TryCreateAccount",
         [] { return DBHelper::TryCreateAccount("8", {}); },
         "/UserProfile/CreateAccount",
         {{"user", "Slugger"}, {"gameType", "1"}, {"ballerId", "zz1-basic-sb"}, {"age", "8"}},
         false},
        {"TryBananaLogin explicit",
         [] { return DBHelper::TryBananaLogin(7, "typed-key", {}, {}, {}); },
         "/UserAuthentication/TryBananaLogin",
         {{"userId", "7"}, {"banana", "typed-key"}, {"api_version", "1.22"}, {"HOTFIX", "FORCEUPDATE"}},
         false},
        {"TryBananaLogin stored",
         [] { return DBHelper::TryBananaLogin({}, {}, {}); },
         "/UserAuthentication/TryBananaLogin",
         {{"api_version", "1.22"}, {"HOTFIX", "FORCEUPDATE"}}},
        {"RegisterToken",
         [] { return DBHelper::RegisterToken("tok:1"); },
         "/UserProfile/RegisterToken",
         {{"token", "tok:1"}}},
        {"SubmitAge", [] { return DBHelper::SubmitAge("--", {}); }, "/UserProfile/SubmitAge", {{"age", "0"}}},
        {"SubmitEmail",
         [] { return DBHelper::SubmitEmail("ann@example.org", {}); },
         "/UserProfile/SubmitEmail",
         {{"email", "ann"}, {"domain", "example.org"}}},
        {"UpdateBallerId",
         [] { return DBHelper::UpdateBallerId("karen-sb"); },
         "/UserProfile/UpdateBallerId",
         {{"ballerId", "karen-sb"}}},
        {"UpdateBallType",
         [] { return DBHelper::UpdateBallType(); },
         "/UserProfile/UpdateGameMode",
         {{"ballType", "1"}}},
        {"GetCareerProfile",
         [] { return DBHelper::GetCareerProfile({}); },
         "/UserProfile/GetCareerProfile",
         {{"league", "1"}}},
        {"RegisterCareerHit",
         [] { return DBHelper::RegisterCareerHit(); },
         "/UserProfile/RegisterCareerHit",
         {{"ballType", "1"}, {"level", "2"}}},
        {"RegisterHitStreak",
         [] { return DBHelper::RegisterHitStreak(12); },
         "/UserProfile/RegisterHitStreak",
         {{"ballType", "1"}, {"hitStreak", "12"}}},
        {"RegisterCareerWin true",
         [] { return DBHelper::RegisterCareerWin(true); },
         "/UserProfile/RegisterCareerWin",
         {{"ballType", "1"}, {"isBalk", "True"}}},
        {"RegisterCareerWin false",
         [] { return DBHelper::RegisterCareerWin(false); },
         "/UserProfile/RegisterCareerWin",
         {{"ballType", "1"}, {"isBalk", "False"}}},
        {"RegisterCareerStrikeout",
         [] { return DBHelper::RegisterCareerStrikeout({}); },
         "/UserProfile/RegisterCareerStrikeout",
         {{"ballType", "1"}}},
        {"SetToLastLevel",
         [] { return DBHelper::SetToLastLevel({}); },
         "/UserProfile/SetToLastLevel",
         {{"ballType", "1"}, {"level", "3"}}},
        {"AwardDoubleSeeds",
         [] { return DBHelper::AwardDoubleSeeds({}); },
         "/UserProfile/AwardDoubleSeeds",
         {{"seeds", "17"}}},
        {"TryActivateSuperPower",
         [] { return DBHelper::TryActivateSuperPower(Power::TopProspect, {}, {}); },
         "/UserProfile/ValidateSuperPower",
         {{"power", "TopProspect"}, {"league", "1"}}},
        {"FetchHitLeaders",
         [] { return DBHelper::FetchHitLeaders({}); },
         "/Stats/FetchHitsLeaderboard",
         {{"gamemode", "1"}}},
        {"FetchWinLeaders",
         [] { return DBHelper::FetchWinLeaders({}); },
         "/Stats/FetchWinLeaders",
         {{"gamemode", "1"}}},
        {"FetchSeasonProgress",
         [] { return DBHelper::FetchSeasonProgress({}); },
         "/SeasonPass/FetchSeasonProgress",
         {}},
        {"UpdateSeasonProgress", [] { return DBHelper::UpdateSeasonProgress({}); }, "/SeasonPass/UpdateProgress", {}},
        {"UpdateFriends",
         [] { return DBHelper::UpdateFriends(); },
         "/UserProfile/UpdateFriends",
         {{"friendIds", "3,5"}}},
        {"AddFriend",
         [] { return DBHelper::AddFriend("0077", {}, {}); },
         "/UserProfile/AddFriend",
         {{"friendId", "0077"}}},
        {"GetFriendInfo",
         [] { return DBHelper::GetFriendInfo({}); },
         "/UserProfile/GetFriendDisplays",
         {{"friendIds", "3,5"}}},
        {"FetchBackgroundIDs", [] { return DBHelper::FetchBackgroundIDs({}); }, "/BattlePitch/GetBackgroundIDs", {}},
        {"Acceptbattle",
         [] { return DBHelper::Acceptbattle(7, {}); },
         "/BattlePitch/AcceptBattle",
         {{"battleId", "7"}, {"doWaiveFee", "false"}}},
        {"WaiveBattleFee",
         [] { return DBHelper::WaiveBattleFee(7, {}); },
         "/BattlePitch/AcceptBattle",
         {{"battleId", "7"}, {"doWaiveFee", "true"}}},
        {"ProcessRefund", [] { return DBHelper::ProcessRefund({}); }, "/BattlePitch/ProcessRefund", {}},
        {"RejectBattle",
         [] { return DBHelper::RejectBattle(7, 9, {}); },
         "/BattlePitch/RejectBattle",
         {{"battleId", "7"}, {"opponentId", "9"}}},
        {"MatchRandom",
         [] { return DBHelper::MatchRandom([](BattleCatalog::BattleProfile) {}); },
         "/BattlePitch/MatchRandom",
         {{"ballType", "1"}}},
        {"ResolveHalf",
         [] { return DBHelper::ResolveHalf(7, 3, {}); },
         "/BattlePitch/ResolveHalf",
         {{"battleId", "7"}, {"transitionId", "3"}}},
        {"RegisterHit home",
         [] { return DBHelper::RegisterHit(7, true, {}); },
         "/BattlePitch/RegisterHit",
         {{"battleId", "7"}, {"isHome", "1"}}},
        {"RegisterHit away",
         [] { return DBHelper::RegisterHit(7, false, {}); },
         "/BattlePitch/RegisterHit",
         {{"battleId", "7"}, {"isHome", "0"}}},
        {"StartBattlePitch",
         [] { return DBHelper::StartBattlePitch(9, PitchHand::Left, "Left,-3:17,-6:12", {}); },
         "/BattlePitch/StartBattle",
         {{"battleType", "1"},
          {"pitchHand", "0"},
          {"awayUserId", "9"},
          {"battlePacket", "Left,-3:17,-6:12"},
          {"backgroundID", "S2T1_2048"}}},
        {"GetPitches",
         [] {
             // Real callbacks are passed here because this request refuses empty ones as soon as
             // it is called.
             return DBHelper::GetPitches(
                 7, [](std::vector<std::string>) {}, [] {});
         },
         "/BattlePitch/GetPitches",
         {{"battleId", "7"}}},
        {"GetActiveBattles", [] { return DBHelper::GetActiveBattles({}); }, "/BattlePitch/GetActiveBattles", {}},
        {"SendBattlePitch",
         [] { return DBHelper::SendBattlePitch(7, 9, PitchHand::Right, "Right,4:12", {}); },
         "/BattlePitch/UploadPitch",
         {{"battleId", "7"}, {"opponentId", "9"}, {"pitchHand", "1"}, {"battlePacket", "Right,4:12"}}},
        {"ValidateChallengeRequest",
         [] { return DBHelper::ValidateChallengeRequest(9, {}, {}); },
         "/BattlePitch/ValidateChallengeRequest",
         {{"opponentId", "9"}}},
        {"TryBallerPurchase",
         [] { return DBHelper::TryBallerPurchase("BALLER_PROFESSIONAL_MALE", {}, {}); },
         "/UserProfile/TryBallerPurchase",
         {{"ballerId", "BALLER_PROFESSIONAL_MALE"}}},
        {"TrySuperPowerPurchase",
         [] { return DBHelper::TrySuperPowerPurchase("Balk", {}, {}); },
         "/UserProfile/TrySuperPowerPurchase",
         {{"powerID", "Balk"}}},
        {"UnlockEventBaller", [] { return DBHelper::UnlockEventBaller({}); }, "/UserProfile/UnlockEventBaller", {}},
    };
    // Setting these after the table works because the factories run in the loop below:
    // SetToLastLevel then sends 3 and AwardDoubleSeeds sends 17.
    settings.SetInt("lastlevel", 3);
    settings.SetInt("seedsearnt", 17);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client keeps the requests of earlier rows, so the test looks for growth by exactly
        // one. The assertion also keeps Last() from returning the previous row's request when
        // nothing was sent.
        const auto before = client.Requests().size();
        StartRoutine(owner, c.make());
        ASSERT_EQ(client.Requests().size(), before + 1);
        const auto& sent = client.Last();
        EXPECT_EQ(sent.url, std::string(ROOT) + c.path);
        Fields expected = c.credentials ? Credentials() : Fields{};
        // Credentials first, then the request's own fields. Whole vectors are compared, so a
        // missing, extra or reordered field fails.
        expected.insert(expected.end(), c.fieldsAfterCredentials.begin(), c.fieldsAfterCredentials.end());
        EXPECT_EQ(sent.form.Fields(), expected);
    }
}

TEST_F(DBHelperTest, NothingIsSentUntilTheRoutineStartsAndStateIsReadThen) {
    // Both routines are created while the player is in softball, at College and numbered 42 in the
    // settings; making them sends nothing.
    auto routine = DBHelper::UpdateBallType();
    auto hit = DBHelper::RegisterCareerHit();
    EXPECT_TRUE(client.Requests().empty());

    // Changes made between creation and start must show up in the requests. A routine that copied
    // its state on creation would still send the old values.
    player->ActiveGameType = BallType::Baseball;
    career->CurrentLevel = BattingLevel::Majors;
    settings.SetInt("playerId", 77);
    StartRoutine(owner, std::move(routine));
    StartRoutine(owner, std::move(hit));

    auto sent = client.Requests();
    ASSERT_EQ(sent.size(), 2u);
    // Read at start, the fields are 77, 0 for Baseball and 4 for Majors. Read at creation they
    // would have been 42, 1 and 2.
    EXPECT_EQ(*sent[0].form.Find("userId"), "77");
    EXPECT_EQ(*sent[0].form.Find("ballType"), "0");
    EXPECT_EQ(*sent[1].form.Find("level"), "4");
}

TEST_F(DBHelperTest, CredentialsFormWithoutAnAccountCarriesZeroAndAnEmptyKey) {
    // The player object still has Id 42, so the 0 shows that the form is filled from the settings
    // and that a missing number falls back to 0.
    settings.DeleteAll();
    EXPECT_EQ(DBHelper::BuildValidationForm().Fields(), (Fields{{"userId", "0"}, {"banana", ""}}));

    // Missing credentials do not hold the request back; it goes out with both fields present and
    // its own field after them.
    StartRoutine(owner, DBHelper::RegisterToken("t"));
    EXPECT_EQ(client.Last().form.Fields(), (Fields{{"userId", "0"}, {"banana", ""}, {"token", "t"}}));
}

TEST_F(DBHelperTest, FieldsThatDependOnArgumentsOrStoredValues) {
    // Checks a single named field, after arrange has put the state in place. Nothing undoes an
    // arrangement: the cleared friends and the switch to Baseball stay in force for later rows, so
    // the order of the rows counts.
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::function<Routine()> make;
        std::string field;
        std::string expected;
    };
    // Missing stored numbers are sent as 0. For the quoted address, splitting at the first "@",
    // index 2, would cut the local part after its first letter; the last one, index 5, leaves the
    // quoted part whole and the domain after it.
    const std::vector<Case> cases = {
        {"create account with --", [] {}, [] { return DBHelper::TryCreateAccount("--", {}); }, "age", "0"},
        {"submit age 8", [] {}, [] { return DBHelper::SubmitAge("8", {}); }, "age", "8"},
        {"last level missing", [this] { settings.DeleteKey("lastlevel"); }, [] { return DBHelper::SetToLastLevel({}); },
         "level", "0"},
        {"seeds earnt missing", [this] { settings.DeleteKey("seedsearnt"); },
         [] { return DBHelper::AwardDoubleSeeds({}); }, "seeds", "0"},
        {"no friends", [this] { player->Friends.clear(); }, [] { return DBHelper::UpdateFriends(); }, "friendIds", ""},
        // The domain follows the last "@"; a quoted local part may hold one.
        {"e-mail with two @", [] {}, [] { return DBHelper::SubmitEmail("\"a@b\"@kovalt.example", {}); }, "domain",
         "kovalt.example"},
        {"local part with an @", [] {}, [] { return DBHelper::SubmitEmail("\"a@b\"@kovalt.example", {}); }, "email",
         "\"a@b\""},
        {"baseball player", [this] { player->ActiveGameType = BallType::Baseball; },
         [] { return DBHelper::TryActivateSuperPower(Power::Balk, {}, {}); }, "league", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        StartRoutine(owner, c.make());
        // Find returns null for an absent field. That differs from a field with no text, which the
        // row without friends expects.
        const auto* value = client.Last().form.Find(c.field);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, c.expected);
    }
}

TEST_F(DBHelperTest, ArgumentsThatCannotBeSentSendNothing) {
    // Without an "@" there is nothing to split, and neither "eight" nor "x1" is a number. The "--"
    // of the earlier tables is the one non-number accepted as an age there.
    StartRoutine(owner, DBHelper::SubmitEmail("no-at-sign", Mark("email")));
    StartRoutine(owner, DBHelper::SubmitAge("eight", Mark("age")));
    StartRoutine(owner, DBHelper::TryCreateAccount("x1", Mark("create")));
    EXPECT_TRUE(client.Requests().empty());
    // Account creation always answers, so the login view can offer a retry.
    EXPECT_EQ(calls, (std::vector<std::string>{"create"}));
    // The refused input leaves a trace in the log, since two of the three requests tell their
    // caller nothing.
    EXPECT_TRUE(LoggedWarning());
}

TEST_F(DBHelperTest, BattleRequestsWhoseCallbacksMustBeGivenRefuseEmptyOnes) {
    // The check happens in the call itself, before a routine is started, so the error surfaces
    // where the mistake was made and not in some later frame. The cast marks the unused result as
    // intended.
    EXPECT_THROW((void)DBHelper::MatchRandom({}), ArgumentError);
    EXPECT_THROW((void)DBHelper::GetPitches(1, {}, [] {}), ArgumentError);
    EXPECT_THROW((void)DBHelper::GetPitches(1, [](std::vector<std::string>) {}, {}), ArgumentError);
}

TEST_F(DBHelperTest, RequestsBeforeConfigurationFailLoudly) {
    // Undoes the Configure call of the fixture's constructor, leaving DBHelper without a client,
    // settings or root.
    DBHelper::ResetForTests();
    EXPECT_THROW(StartRoutine(owner, DBHelper::RegisterToken("t")), InvalidOperationError);
}

TEST_F(DBHelperTest, RootOverrideMustBeHttps) {
    // Null and an empty text both mean that no override was given, so the built-in root applies.
    EXPECT_EQ(DBHelper::ResolveRoot(nullptr), DBHelper::WEBSERVICE_ROOT);
    EXPECT_EQ(DBHelper::ResolveRoot(""), DBHelper::WEBSERVICE_ROOT);
    // Both trailing slashes are cut, because request paths begin with a slash of their own and are
    // appended directly to the root.
    EXPECT_EQ(DBHelper::ResolveRoot("https://127.0.0.1:9443//"), "https://127.0.0.1:9443");
    // An override without encryption is replaced by the built-in root and reported as a warning;
    // it does not stop the program.
    EXPECT_EQ(DBHelper::ResolveRoot("http://plain.example"), DBHelper::WEBSERVICE_ROOT);
    EXPECT_TRUE(LoggedWarning());
    // The fallback has to meet the same rule as an override, or falling back to it would gain
    // nothing.
    EXPECT_TRUE(std::string(DBHelper::WEBSERVICE_ROOT).starts_with("https://"));
}

}  // namespace
}  // namespace kovalt::testing
