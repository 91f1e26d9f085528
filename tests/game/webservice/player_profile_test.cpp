/*
 * Exercises PlayerProfile: the shared instance, the update event, friend list edits, baller
 * ownership lookup, and reading and writing JSON. The instance and the event's subscribers are
 * static state, so the fixture resets them around each test. Tests of valid replies go through
 * Parse, which turns a read error into a test failure, while tests of bad replies call FromJson
 * directly and inspect the error text. Ownership is checked by setting flags, either as members or
 * as JSON keys, and asking OwnsBaller for ids.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/webservice/player_profile.h"

namespace kovalt {
namespace {

using Friends = std::vector<std::int32_t>;

class PlayerProfileTest : public ::testing::Test {
protected:
    // Resetting before as well as after means a test doesn't depend on what ran earlier in the
    // same process.
    void SetUp() override { PlayerProfile::ResetForTests(); }
    void TearDown() override { PlayerProfile::ResetForTests(); }

    // On a read error this records a non-fatal failure with the message and returns a default
    // profile, so the caller's remaining checks still run instead of dereferencing an empty
    // optional.
    static PlayerProfile Parse(const std::string& text) {
        std::string error;
        auto profile = PlayerProfile::FromJson(text, error);
        EXPECT_TRUE(profile) << error;
        return profile.value_or(PlayerProfile{});
    }
};

TEST_F(PlayerProfileTest, FirstCreatedProfileBecomesInstanceAndLaterOnesDoNot) {
    EXPECT_EQ(PlayerProfile::Instance(), nullptr);
    auto first = PlayerProfile::Create();
    EXPECT_EQ(PlayerProfile::Instance(), first);
    auto second = PlayerProfile::Create();
    EXPECT_NE(second, first);
    EXPECT_EQ(PlayerProfile::Instance(), first);

    auto login = std::make_shared<PlayerProfile>();
    // SetInstance replaces an instance that is already set, whereas Create only fills an empty
    // slot.
    PlayerProfile::SetInstance(login);
    EXPECT_EQ(PlayerProfile::Instance(), login);
}

TEST_F(PlayerProfileTest, NewProfileIsEmptyBaseballWithNothingOwned) {
    auto profile = PlayerProfile::Create();
    EXPECT_EQ(profile->Id, 0);
    EXPECT_EQ(profile->DisplayName, "");
    EXPECT_EQ(profile->ActiveGameType, BallType::Baseball);
    EXPECT_EQ(profile->SeedCount, 0);
    EXPECT_TRUE(profile->Friends.empty());
    EXPECT_FALSE(profile->OwnsBaller("gymaddict-girl"));
    EXPECT_FALSE(profile->OwnsBaller("tigerqueen"));
}

TEST_F(PlayerProfileTest, TryAddFriendAppendsOnlyNewIds) {
    PlayerProfile profile;
    profile.Friends = {3, 5};
    EXPECT_TRUE(profile.TryAddFriend(7));
    EXPECT_EQ(profile.Friends, (Friends{3, 5, 7}));
    // A duplicate returns false and leaves the list as it was; new ids go to the end, without
    // sorting.
    EXPECT_FALSE(profile.TryAddFriend(5));
    EXPECT_EQ(profile.Friends, (Friends{3, 5, 7}));
}

TEST_F(PlayerProfileTest, RemoveFriendDropsTheIdAndKeepsTheOrder) {
    struct Case {
        Friends before;
        std::int32_t removed;
        Friends after;
    };
    // Removing 9 from {3, 5, 7} or from an empty list changes nothing, and removing 5 from {5, 3,
    // 5} takes out both occurrences.
    const std::vector<Case> cases = {
        {{3, 5, 7}, 5, {3, 7}}, {{3, 5, 7}, 3, {5, 7}}, {{3, 5, 7}, 9, {3, 5, 7}}, {{}, 9, {}},
        {{5, 3, 5}, 5, {3}},  // a reply may break the no-duplicates rule
    };
    for (const auto& c : cases) {
        PlayerProfile profile;
        profile.Friends = c.before;
        profile.RemoveFriend(c.removed);
        EXPECT_EQ(profile.Friends, c.after) << c.removed;
    }
}

TEST_F(PlayerProfileTest, UpdateDisplaysRaisesInOrderWithThisProfile) {
    auto profile = PlayerProfile::Create();
    profile->SeedCount = 40;
    std::vector<std::string> calls;
    auto first = PlayerProfile::OnProfileUpdated().Subscribe(
        [&](PlayerProfile& sender, const PlayerProfileUpdatedEventArgs& args) {
            // Comparing addresses rather than values proves the handlers get this very object, not
            // a copy.
            EXPECT_EQ(&sender, profile.get());
            EXPECT_EQ(&args.PlayerProfile, profile.get());
            calls.push_back("first " + std::to_string(args.PlayerProfile.SeedCount));
        });
    auto second = PlayerProfile::OnProfileUpdated().Subscribe(
        [&](PlayerProfile&, const PlayerProfileUpdatedEventArgs&) { calls.push_back("second"); });

    // Editing friends raises no event; displays hear of a change once UpdateDisplays is called.
    profile->TryAddFriend(1);
    profile->RemoveFriend(1);
    EXPECT_TRUE(calls.empty());

    profile->UpdateDisplays();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 40", "second"}));
}

TEST_F(PlayerProfileTest, SenderOutlivesAHandlerThatReplacesInstance) {
    // The shared_ptr returned by Create dies at the end of this statement, which leaves a raw
    // pointer and one owner.
    PlayerProfile* profile = PlayerProfile::Create().get();  // owned by Instance alone
    // A new profile has 0 seeds, so reading 12 later shows that the sender is still the old
    // profile and not its replacement.
    profile->SeedCount = 12;
    std::vector<std::int32_t> seen;
    // Must subscribe before the reading handler: handlers run in subscription order, and the
    // instance has to be gone by the time the second one looks at the sender.
    auto replace =
        PlayerProfile::OnProfileUpdated().Subscribe([](PlayerProfile&, const PlayerProfileUpdatedEventArgs&) {
            // Drops the last outside owner in the middle of the raise, so UpdateDisplays itself
            // has to keep the profile alive until the remaining handlers are done.
            PlayerProfile::SetInstance(std::make_shared<PlayerProfile>());
        });
    auto read = PlayerProfile::OnProfileUpdated().Subscribe(
        [&](PlayerProfile& sender, const PlayerProfileUpdatedEventArgs&) { seen.push_back(sender.SeedCount); });
    profile->UpdateDisplays();
    // Checks the recorded value and not the profile, since the raw pointer may dangle once
    // UpdateDisplays has returned.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{12}));
}

TEST_F(PlayerProfileTest, ResetForTestsDropsSubscribersKeptForGood) {
    int calls = 0;
    // The handler captures a local by reference and no subscription is held here to end it, so the
    // reset has to drop it before the local goes out of scope.
    PlayerProfile::OnProfileUpdated()
        .Subscribe([&](PlayerProfile&, const PlayerProfileUpdatedEventArgs&) { ++calls; })
        .Release();
    PlayerProfile::ResetForTests();
    PlayerProfile::Create()->UpdateDisplays();
    EXPECT_EQ(calls, 0);
}

// Each flag answers exactly its own baller id, and no other.
TEST_F(PlayerProfileTest, EachOwnershipFlagAnswersItsBallerId) {
    // The ids are spelled out because they can't be derived from the flag names: OwnsBattlerMale
    // answers "bronze-viking-male", OwnsGymAddictFemale answers "gymaddict-girl", and the capitals
    // in "HOF" and "Jungster" count.
    const std::vector<std::pair<std::string, std::string>> flags = {
        {"OwnsProfessionalMale", "professional-male"},
        {"OwnsProfessionalFemale", "professional-female"},
        {"OwnsAllStarMale", "allstar-male"},
        {"OwnsAllStarFemale", "allstar-female"},
        {"OwnsHoferMale", "HOF-male"},
        {"OwnsHoferFemale", "HOF-female"},
        {"OwnsBattlerMale", "bronze-viking-male"},
        {"OwnsBattlerFemale", "bronze-viking-female"},
        {"OwnsSilverSuperMale", "silver-male"},
        {"OwnsSilverSuperFemale", "silver-female"},
        {"OwnsGoldieMale", "gold-male"},
        {"OwnsGoldieFemale", "gold-female"},
        {"OwnsPioneerMale", "western-male"},
        {"OwnsPioneerFemale", "western-female"},
        {"OwnsGymAddictMale", "gymaddict-male"},
        {"OwnsGymAddictFemale", "gymaddict-girl"},
        {"OwnsRoperMale", "frozenroper-male"},
        {"OwnsRoperFemale", "frozenroper-female"},
        {"OwnsHeaterMale", "heatereater-male"},
        {"OwnsHeaterFemale", "heatereater-female"},
        {"OwnsJungsterMale", "Jungster-male"},
        {"OwnsJungsterFemale", "Jungster-female"},
        {"OwnsMasterBaller", "masterballer"},
        {"OwnsBronzeBotMale", "bronzebot-male"},
        {"OwnsBronzeBotFemale", "bronzebot-female"},
        {"OwnsSilverSluggerMale", "silverslugger-male"},
        {"OwnsSilverSluggerFemale", "silverslugger-female"},
        {"OwnsRobotRoyaltyMale", "robotroyalty-male"},
        {"OwnsRobotRoyaltyFemale", "robotroyalty-female"},
        {"OwnsAndroid463Male", "android463-male"},
        {"OwnsAndroid463Female", "android463-female"},
        {"OwnsCyClobMale", "cyclob-male"},
        {"OwnsCyClobFemale", "cyclob-female"},
        {"OwnsKnucks", "knucks"},
        {"OwnsKaren", "karen"},
        {"OwnsHeaterTheHero", "heaterthehero"},
        {"OwnsTigerQueen", "tigerqueen"},
    };
    // Catches a row lost from or added to the table; the same 37 appears in the key count of the
    // JSON test, so a new flag changes both.
    ASSERT_EQ(flags.size(), 37u);
    for (const auto& [flag, ownedId] : flags) {
        // The nested braces build a one-key object such as {"OwnsKaren": true}. Setting the flag
        // by its key lets one loop cover all rows and also checks that the key reaches the right
        // member.
        auto profile = Parse(nlohmann::json{{flag, true}}.dump());
        for (const auto& [otherFlag, ballerId] : flags)
            EXPECT_EQ(profile.OwnsBaller(ballerId), ballerId == ownedId) << flag << " / " << ballerId;
    }
}

TEST_F(PlayerProfileTest, StartersAreOwnedAndUnknownIdsAreNot) {
    PlayerProfile profile;
    // Both flags are set so that the near misses below fail on their spelling, not because nothing
    // is owned.
    profile.OwnsHoferMale = true;
    profile.OwnsGymAddictFemale = true;
    // The prefix "zz" alone makes an id owned, with no flag involved.
    for (const std::string id : {"zz1-basic-bb", "zz", "zzanything"}) EXPECT_TRUE(profile.OwnsBaller(id)) << id;
    // "z" is too short for the prefix and "xzz1" has it in the wrong place. The others show that
    // flag ids match whole and case-sensitively: "HOF-male-bb" is not reduced to "HOF-male".
    for (const std::string id : {"", "z", "hof-male", "gymaddict-female", "HOF-male-bb", "xzz1"})
        EXPECT_FALSE(profile.OwnsBaller(id)) << id;
    EXPECT_TRUE(profile.OwnsBaller("HOF-male"));
}

TEST_F(PlayerProfileTest, JsonRoundTripKeepsEveryField) {
    PlayerProfile profile;
    profile.Id = 4711;
    profile.Guid = "a1b2";
    profile.DisplayName = "Slugger";
    profile.ActiveGameType = BallType::Softball;
    profile.SelectedBallerId = "karen-sb";
    // A negative count must survive as it is, without being clamped to zero.
    profile.SeedCount = -3;
    profile.HomefieldSpriteID = "S1T0_2048";
    profile.Friends = {9, 2, 31};
    profile.OwnsProfessionalMale = true;
    profile.OwnsTigerQueen = true;

    auto copy = Parse(profile.ToJson());
    EXPECT_EQ(copy.Id, 4711);
    EXPECT_EQ(copy.Guid, "a1b2");
    EXPECT_EQ(copy.DisplayName, "Slugger");
    EXPECT_EQ(copy.ActiveGameType, BallType::Softball);
    EXPECT_EQ(copy.SelectedBallerId, "karen-sb");
    EXPECT_EQ(copy.SeedCount, -3);
    EXPECT_EQ(copy.HomefieldSpriteID, "S1T0_2048");
    EXPECT_EQ(copy.Friends, (Friends{9, 2, 31}));
    EXPECT_TRUE(copy.OwnsProfessionalMale);
    EXPECT_TRUE(copy.OwnsTigerQueen);
    EXPECT_FALSE(copy.OwnsKaren);
    // Comparing the full text covers the flags that have no check of their own above.
    EXPECT_EQ(copy.ToJson(), profile.ToJson());
}

TEST_F(PlayerProfileTest, JsonWritesEnumerationsAsIntegersUnderMemberNames) {
    PlayerProfile profile;
    profile.ActiveGameType = BallType::Softball;
    auto object = nlohmann::json::parse(profile.ToJson());
    EXPECT_EQ(object.at("ActiveGameType"), 1);
    EXPECT_TRUE(object.at("Friends").is_array());
    EXPECT_EQ(object.at("OwnsGymAddictFemale"), false);
    // Eight plain fields (Id, Guid, DisplayName, ActiveGameType, SelectedBallerId, SeedCount,
    // HomefieldSpriteID, Friends) plus 37 flags make 45 keys; a field added to the output must be
    // counted here.
    EXPECT_EQ(object.size(), 8u + 37u);
}

TEST_F(PlayerProfileTest, ReplyWithUnknownKeysAndMissingFieldsReads) {
    auto profile = Parse(R"({"Id": 12, "ActiveGameType": 1, "Nickname": "x", "Extra": {"a": [1, 2]},
                             "seedcount": 99, "OwnsKaren": true})");
    EXPECT_EQ(profile.Id, 12);
    EXPECT_EQ(profile.ActiveGameType, BallType::Softball);
    EXPECT_EQ(profile.SeedCount, 0);  // names are case-sensitive
    EXPECT_TRUE(profile.Friends.empty());
    EXPECT_EQ(profile.DisplayName, "");
    EXPECT_TRUE(profile.OwnsBaller("karen"));

    EXPECT_EQ(Parse("{}").ActiveGameType, BallType::Baseball);
    // Null reads as empty for the list and the string, but a null SeedCount is an error in the
    // test below.
    EXPECT_TRUE(Parse(R"({"Friends": null, "Guid": null})").Friends.empty());
}

TEST_F(PlayerProfileTest, ReplyThatIsNotAProfileIsAnErrorNotACrash) {
    struct Case {
        std::string text;
        std::string inError;
    };
    // The numbers sit just outside the 32-bit range: 2147483648 is one above the maximum and
    // -2147483649 one below the minimum. 4294967296 is 2^32, which would become friend 0 if it
    // were cut to 32 bits. Numbers and strings aren't converted to booleans either.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {"<html>502 Bad Gateway</html>", "not valid JSON"},
        {R"({"Id": 1)", "not valid JSON"},
        {"[]", "not a JSON object"},
        {"42", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {R"({"Id": "12"})", "Id"},
        {R"({"SeedCount": 5.5})", "SeedCount"},
        {R"({"SeedCount": 2147483648})", "SeedCount"},
        {R"({"SeedCount": -2147483649})", "SeedCount"},
        {R"({"SeedCount": null})", "SeedCount"},
        {R"({"DisplayName": 5})", "DisplayName"},
        {R"({"ActiveGameType": 2})", "ActiveGameType"},
        {R"({"ActiveGameType": "Softball"})", "ActiveGameType"},
        {R"({"Friends": 3})", "Friends"},
        {R"({"Friends": [1, "2"]})", "Friends"},
        {R"({"Friends": [1, 4294967296]})", "Friends"},
        {R"({"OwnsKaren": 1})", "OwnsKaren"},
        {R"({"OwnsKaren": "true"})", "OwnsKaren"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying the search.
        std::string error;
        EXPECT_FALSE(PlayerProfile::FromJson(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.inError), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(PlayerProfileTest, ErrorDoesNotQuoteTheReply) {
    // The first text parses but has a string where Id needs a number; the second isn't JSON, which
    // brings in the parser's own message, and nlohmann's can cite the input it last read.
    for (const std::string text : {R"({"Guid": "s3cr3t-token", "Id": "s3cr3t-token"})", "s3cr3t-token"}) {
        std::string error;
        EXPECT_FALSE(PlayerProfile::FromJson(text, error));
        EXPECT_FALSE(error.empty());
        // Searching for the first part of the token also catches a message that quotes it cut
        // short.
        EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kovalt
