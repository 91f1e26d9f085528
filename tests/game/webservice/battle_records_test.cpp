/*
 * Checks the battle and friend records: a new battle built from the current player and an
 * opponent, JSON written and read back, removal by id, and replacement of the shared catalogs. The
 * player and both catalogs live in process-wide instances, which the fixture clears around each
 * test. Reading JSON gives either a record or a reason in the error string, so the tests check the
 * result before using it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/webservice/battle_catalog.h"
#include "game/webservice/friend_catalog.h"
#include "game/webservice/player_profile.h"
#include "platform/base/errors.h"

namespace kovalt {
namespace {

class BattleRecordsTest : public ::testing::Test {
protected:
    // Some tests rely on this empty start: one expects no friend catalog, another that building a
    // battle fails for want of a player.
    BattleRecordsTest() {
        PlayerProfile::ResetForTests();
        BattleCatalog::ResetForTests();
        FriendCatalog::ResetForTests();
    }
    ~BattleRecordsTest() override {
        PlayerProfile::ResetForTests();
        BattleCatalog::ResetForTests();
        FriendCatalog::ResetForTests();
    }

    static BattleCatalog::BattleProfile Battle(std::int32_t id) {
        BattleCatalog::BattleProfile battle;
        battle.Id = id;
        return battle;
    }
    static std::vector<std::int32_t> Ids(const BattleCatalog& catalog) {
        std::vector<std::int32_t> ids;
        for (const auto& battle : catalog.Values) ids.push_back(battle.Id);
        return ids;
    }
};

TEST_F(BattleRecordsTest, NewBattleAgainstADisplayRecordPutsThePlayerHomeAndPitching) {
    // The battle's constructor below is handed only the opponent, so the home side has to come
    // from the shared profile. Create alone must make this player the current one.
    auto player = PlayerProfile::Create();
    player->Id = 42;
    player->ActiveGameType = BallType::Softball;
    player->DisplayName = "Slugger";
    player->SelectedBallerId = "karen-sb";
    player->HomefieldSpriteID = "S2T1_2048";

    const BattleCatalog::BattleProfile battle(FriendCatalog::DisplayProfile(-1, "Random", "zz1-basic-bb"));

    EXPECT_EQ(battle.Id, -1);
    // The ball type follows the player's active game, softball, though the opponent's baller id
    // ends in "bb".
    EXPECT_EQ(battle.BallType, BallType::Softball);
    EXPECT_EQ(battle.TransitionId, Transition::Unassigned);
    EXPECT_EQ(battle.HomeUserId, 42);
    EXPECT_EQ(battle.AwayUserId, -1);
    // The new battle opens in half 1 with the home player pitching, so the pitcher's id equals the
    // home id, 42.
    EXPECT_EQ(battle.PitcherId, 42);
    EXPECT_EQ(battle.Half, 1);
    EXPECT_EQ(battle.Fee, 0);
    EXPECT_EQ(battle.HomePitchHand, PitchHand::Unassigned);
    EXPECT_EQ(battle.AwayPitchHand, PitchHand::Unassigned);
    EXPECT_EQ(battle.HomeScore, 0);
    EXPECT_EQ(battle.AwayScore, 0);
    EXPECT_EQ(battle.HomeDisplayName, "Slugger");
    EXPECT_EQ(battle.HomeBallerId, "karen-sb");
    EXPECT_EQ(battle.AwayDisplayName, "Random");
    EXPECT_EQ(battle.AwayBallerId, "zz1-basic-bb");
    EXPECT_EQ(battle.HomefieldSpriteID, "S2T1_2048");
}

TEST_F(BattleRecordsTest, NewBattleWithoutAPlayerIsAProgrammingError) {
    // The fixture has cleared the profile, so there is no home side to fill in. This must throw,
    // not yield a half-filled battle.
    EXPECT_THROW(BattleCatalog::BattleProfile(FriendCatalog::DisplayProfile(3, "Ann", "zz1-basic-bb")),
                 InvalidOperationError);
}

TEST_F(BattleRecordsTest, BattleJsonUsesFieldNamesAndIntegerEnumerations) {
    BattleCatalog::BattleProfile battle;
    battle.Id = 31;
    battle.BallType = BallType::Softball;
    battle.TransitionId = Transition::SwitchPitchers;
    battle.HomePitchHand = PitchHand::Left;
    battle.AwayPitchHand = PitchHand::Right;
    battle.HomeScore = 3;
    battle.Half = 6;
    battle.AwayDisplayName = "Zoë";
    battle.HomefieldSpriteID = "S3T0_2048";

    const auto text = battle.ToJson();
    // Enumerations are written as bare numbers: SwitchPitchers is 3.
    EXPECT_NE(text.find(R"("TransitionId":3)"), std::string::npos);
    // Left is 0, so a writer that dropped zero values would lose the hand. The full comparison
    // below covers the other fields, including a name with a letter outside ASCII.
    EXPECT_NE(text.find(R"("HomePitchHand":0)"), std::string::npos);
    std::string error;
    auto back = BattleCatalog::BattleProfile::FromJson(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, battle);
}

TEST_F(BattleRecordsTest, CatalogJsonRoundTripsAndMissingValuesIsEmpty) {
    BattleCatalog battles;
    battles.Values = {Battle(1), Battle(2)};
    std::string error;
    auto back = BattleCatalog::FromJson(battles.ToJson(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Values, battles.Values);

    FriendCatalog friends;
    friends.Values = {{3, "Ann", "karen-sb"}, {5, "Bo", "zz2-basic-bb"}};
    auto friendsBack = FriendCatalog::FromJson(friends.ToJson(), error);
    ASSERT_TRUE(friendsBack) << error;
    EXPECT_EQ(friendsBack->Values, friends.Values);

    // A missing list is not an error: the unknown field is passed over and the catalog comes back
    // empty.
    auto empty = FriendCatalog::FromJson(R"({"Other":1})", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Values.empty());
}

TEST_F(BattleRecordsTest, TextThatIsNotTheRecordIsRefusedWithAReasonThatDoesNotQuoteIt) {
    // The cases go from text that is no JSON to a wrong outer shape, then to wrong types and
    // values inside entries. One bad entry refuses the whole list, as with 7 after a good battle.
    // Numbers are checked too: hand 5 is no known value, and 1.5 is not whole.
    const std::vector<std::string> battleLists = {
        "",
        "not json secret-word",
        "[1,2]",
        R"({"Values":"secret-word"})",
        R"({"Values":[{"Id":"secret-word"}]})",
        R"({"Values":[{"Id":1},7]})",
        R"({"Values":[{"HomePitchHand":5}]})",
        R"({"Values":[{"TransitionId":1.5}]})",
    };
    for (const auto& text : battleLists) {
        SCOPED_TRACE(text);
        // A new string for each text makes sure that the reason found belongs to this text and is
        // not left from the one before.
        std::string error;
        EXPECT_FALSE(BattleCatalog::FromJson(text, error));
        EXPECT_FALSE(error.empty());
        // The reason may say what is wrong but must not repeat the input, which could carry
        // private data into a log.
        EXPECT_EQ(error.find("secret-word"), std::string::npos);
    }
    std::string error;
    EXPECT_FALSE(FriendCatalog::FromJson(R"({"Values":[{"DisplayName":3}]})", error));
    // A single record is held to the same rule as a list: 2 is refused as a ball type.
    EXPECT_FALSE(BattleCatalog::BattleProfile::FromJson(R"({"BallType":2})", error));
}

TEST_F(BattleRecordsTest, RemoveBattleKeepsTheOthersInOrder) {
    BattleCatalog catalog;
    catalog.Values = {Battle(1), Battle(2), Battle(3)};
    // An id that is not in the list changes nothing and raises no error.
    catalog.RemoveBattle(9);
    EXPECT_EQ(Ids(catalog), (std::vector<std::int32_t>{1, 2, 3}));
    catalog.RemoveBattle(2);
    EXPECT_EQ(Ids(catalog), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(BattleRecordsTest, RemoveFriendKeepsTheOthersInOrder) {
    FriendCatalog catalog;
    catalog.Values = {{3, "Ann", "a"}, {5, "Bo", "b"}, {7, "Cy", "c"}};
    catalog.RemoveFriend(5);
    EXPECT_EQ(catalog.Values, (std::vector<FriendCatalog::DisplayProfile>{{3, "Ann", "a"}, {7, "Cy", "c"}}));
}

TEST_F(BattleRecordsTest, InitializeAndAssignReplaceTheInstance) {
    EXPECT_EQ(FriendCatalog::Instance(), nullptr);
    FriendCatalog first;
    first.Values = {{3, "Ann", "a"}};
    auto instance = FriendCatalog::Initialize(first);
    EXPECT_EQ(FriendCatalog::Instance(), instance);

    FriendCatalog second;
    second.Values = {{5, "Bo", "b"}};
    // The catalog to use after Assign is the one it returns, which must also be the current
    // instance; the earlier pointer should not be taken for it.
    auto replaced = instance->Assign(second);
    EXPECT_EQ(FriendCatalog::Instance(), replaced);
    EXPECT_EQ(FriendCatalog::Instance()->Values, second.Values);

    BattleCatalog battles;
    battles.Values = {Battle(4)};
    auto battleInstance = BattleCatalog::Initialize(battles);
    EXPECT_EQ(BattleCatalog::Instance(), battleInstance);
    // The shared catalog must hold the values it was given, not just exist.
    EXPECT_EQ(Ids(*BattleCatalog::Instance()), std::vector<std::int32_t>{4});
}

}  // namespace
}  // namespace kovalt
