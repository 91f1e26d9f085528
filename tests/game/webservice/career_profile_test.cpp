/*
 * Checks how a career profile is created, parsed from JSON, swapped in as the current one and
 * announced to listeners. The current profile is static state, so the fixture resets it on both
 * sides of a test. Tests that watch the event call Record() before they trigger an update, then
 * compare the senders and levels it gathered. The central rule is that UpdateProfile builds a new
 * object and raises the event for the object it was called on, so listeners see the old values
 * until UpdateDisplays raises again for the new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/webservice/career_profile.h"

namespace kovalt {
namespace {

class CareerProfileTest : public ::testing::Test {
protected:
    void SetUp() override { CareerProfile::ResetForTests(); }
    void TearDown() override { CareerProfile::ResetForTests(); }

    // Records every raise as "sender level/argument level".
    void Record() {
        // Kept in a member so the subscription lasts for the rest of the test. The handler
        // captures this, so it must not outlive the fixture.
        subscription_ = CareerProfile::OnProfileUpdated().Subscribe(
            [this](CareerProfile& sender, const CareerProfileUpdatedEventArgs& args) {
                // The sender and the argument must be the same object, not two profiles with equal
                // values, hence the comparison of addresses.
                EXPECT_EQ(&sender, &args.CareerProfile);
                senders.push_back(&sender);
                levels.push_back(args.CareerProfile.CurrentLevel);
            });
    }

    // Addresses for identity checks; they keep no profile alive. A test that compares them holds
    // the owner itself.
    std::vector<const CareerProfile*> senders;
    std::vector<BattingLevel> levels;

private:
    // Declared after the vectors, so it is destroyed before them: the handler writes to both.
    Subscription subscription_;
};

TEST_F(CareerProfileTest, TheFirstCreatedProfileBecomesInstanceWithZeroFields) {
    EXPECT_EQ(CareerProfile::Instance(), nullptr);
    auto first = CareerProfile::Create();
    EXPECT_EQ(CareerProfile::Instance(), first);
    auto second = CareerProfile::Create();
    EXPECT_NE(second, first);
    EXPECT_EQ(CareerProfile::Instance(), first);
    EXPECT_EQ(second->CurrentLevel, BattingLevel::LittleLeague);
    EXPECT_EQ(second->HighestLevel, BattingLevel::LittleLeague);
    EXPECT_EQ(second->TwentyTenVisionPowerCount, 0);
    // Comparing the serialized text with that of a default value covers the fields not named
    // above.
    EXPECT_EQ(second->ToJson(), CareerProfile{}.ToJson());
}

TEST_F(CareerProfileTest, UpdateProfileReplacesInstanceAndRaisesForTheReplacedProfile) {
    auto old = CareerProfile::Create();
    old->CurrentLevel = BattingLevel::College;
    Record();

    std::string error;
    // The numbers are the stored form of the levels: 3 is read as Minors and 4 as Majors.
    ASSERT_TRUE(old->UpdateProfile(R"({"CurrentLevel": 3, "HighestLevel": 4, "MajorsHits": 6})", error)) << error;

    auto current = CareerProfile::Instance();
    ASSERT_NE(current, old);
    EXPECT_EQ(current->CurrentLevel, BattingLevel::Minors);
    EXPECT_EQ(current->HighestLevel, BattingLevel::Majors);
    EXPECT_EQ(current->MajorsHits, 6);
    // Exactly one raise so far, for the replaced object, which still holds College. A listener
    // that copies values from this raise shows outdated ones until the next.
    EXPECT_EQ(senders, (std::vector<const CareerProfile*>{old.get()}));
    EXPECT_EQ(levels, (std::vector<BattingLevel>{BattingLevel::College}));

    // The reload request raises again for the new instance: the last word is the new values.
    current->UpdateDisplays();
    EXPECT_EQ(senders.back(), current.get());
    EXPECT_EQ(levels.back(), BattingLevel::Minors);
}

TEST_F(CareerProfileTest, UpdateProfileKeepsTheReplacedSenderAliveForTheRaise) {
    CareerProfile* old = CareerProfile::Create().get();  // owned by Instance alone
    // With no shared_ptr here, replacing Instance would destroy this profile in the middle of its
    // own call unless UpdateProfile holds on to it until the raise is over.
    old->BestHitStreak = 17;
    std::vector<std::int32_t> streaks;
    auto read = CareerProfile::OnProfileUpdated().Subscribe(
        [&](CareerProfile& sender, const CareerProfileUpdatedEventArgs&) { streaks.push_back(sender.BestHitStreak); });
    std::string error;
    EXPECT_TRUE(old->UpdateProfile(R"({"BestHitStreak": 2})", error));
    // 17 is the old streak, not the 2 from the text. The number was copied inside the handler,
    // because old may be gone once the call returns.
    EXPECT_EQ(streaks, (std::vector<std::int32_t>{17}));
    EXPECT_EQ(CareerProfile::Instance()->BestHitStreak, 2);
}

TEST_F(CareerProfileTest, UpdateProfileOnAPlainValueInstallsTheReply) {
    // A stack object has no shared owner, so the update must work without taking shared ownership
    // of its sender.
    CareerProfile scratch;
    Record();
    std::string error;
    EXPECT_TRUE(scratch.UpdateProfile(R"({"BattleWins": 3})", error));
    ASSERT_NE(CareerProfile::Instance(), nullptr);
    EXPECT_EQ(CareerProfile::Instance()->BattleWins, 3);
    EXPECT_EQ(senders, (std::vector<const CareerProfile*>{&scratch}));
}

TEST_F(CareerProfileTest, BadCareerTextChangesNothingAndRaisesNothing) {
    auto old = CareerProfile::Create();
    old->MinorsHits = 4;
    Record();
    // One text for each way to fail: no JSON at all, a top-level array, levels just outside 0 to
    // 4, a level given by name, a bool for a count, and 1e3, which the JSON library reads as
    // floating point although its value is whole.
    for (const std::string text :
         {"", "Server Error", "[1]", R"({"CurrentLevel": 5})", R"({"CurrentLevel": -1})",
          R"({"HighestLevel": "Majors"})", R"({"BattleWins": true})", R"({"MinorsHits": 1e3})"}) {
        std::string error;
        EXPECT_FALSE(old->UpdateProfile(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(CareerProfile::Instance(), old) << text;
    }
    EXPECT_EQ(old->MinorsHits, 4);
    EXPECT_TRUE(senders.empty());
}

TEST_F(CareerProfileTest, JsonRoundTripKeepsEveryFieldAndIgnoresUnknownKeys) {
    CareerProfile profile;
    profile.CurrentLevel = BattingLevel::HighSchool;
    profile.HighestLevel = BattingLevel::Majors;
    // Different numbers, so a counter read from the wrong key changes the text compared at the
    // end.
    profile.BestHitStreak = 31;
    profile.LittleLeagueHits = 1;
    profile.HighSchoolHits = 2;
    profile.CollegeHits = 3;
    profile.MinorsHits = 4;
    profile.MajorsHits = 5;
    profile.BattleWins = 6;
    profile.AgentPowerCount = 7;
    profile.BalkPowerCount = 8;
    profile.ScoutedPowerCount = 9;
    profile.TopProspectPowerCount = 10;
    profile.TwentyTenVisionPowerCount = 11;

    auto object = nlohmann::json::parse(profile.ToJson());
    EXPECT_EQ(object.at("HighestLevel"), 4);
    // Two levels, the streak, five hit counts, the wins and five power counts make 14. A new
    // serialized field changes this number and belongs in the list above.
    EXPECT_EQ(object.size(), 14u);
    object["Unknown"] = "ignored";
    object["league"] = 1;

    std::string error;
    auto copy = CareerProfile::FromJson(object.dump(), error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->CurrentLevel, BattingLevel::HighSchool);
    EXPECT_EQ(copy->HighestLevel, BattingLevel::Majors);
    EXPECT_EQ(copy->BestHitStreak, 31);
    EXPECT_EQ(copy->TwentyTenVisionPowerCount, 11);
    // Equal text also shows that the two extra keys were dropped, not carried along.
    EXPECT_EQ(copy->ToJson(), profile.ToJson());
}

TEST_F(CareerProfileTest, MissingFieldsKeepTheirZero) {
    std::string error;
    // An absent key is no error, unlike a key with a value of the wrong type: the field keeps its
    // default.
    auto profile = CareerProfile::FromJson(R"({"ScoutedPowerCount": 2})", error);
    ASSERT_TRUE(profile) << error;
    EXPECT_EQ(profile->ScoutedPowerCount, 2);
    EXPECT_EQ(profile->CurrentLevel, BattingLevel::LittleLeague);
    EXPECT_EQ(profile->AgentPowerCount, 0);
}

}  // namespace
}  // namespace kovalt
