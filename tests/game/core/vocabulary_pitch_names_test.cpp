/*
 * Checks the texts for pitches and batting levels, and the reading of level texts back into
 * levels. Pitch names depend on the key alone, but level texts also depend on the ball type in the
 * shared PlayerProfile, so a test has to sign in before it converts a level. The fixture clears
 * that profile before and after each test. Failures are compared by their full message, which
 * FailureOf takes from the exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/enum_names.h"
#include "game/core/pitch_names.h"
#include "game/webservice/player_profile.h"
#include "platform/base/errors.h"

namespace kovalt {
namespace {

// The message of the NotImplementedError the call raises.
template <typename Call>
std::string FailureOf(Call call) {
    // Only NotImplementedError is caught, so an exception of another type passes through and fails
    // the test.
    try {
        call();
    } catch (const NotImplementedError& e) {
        return e.what();
    }
    // Matches no expected message, so a call that wrongly succeeds shows up as a plain difference
    // in text.
    return "<no NotImplementedError>";
}

// The profile instance is static and outlives a single test. Resetting it on both sides keeps a
// ball type from leaking in from an earlier test or out to a later one.
class PitchNamesTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerProfile::ResetForTests(); }
    void TearDown() override { PlayerProfile::ResetForTests(); }

    // Installs a fresh profile with just the ball type set. It may be called again within a test
    // to switch ball types, as the new profile replaces the old one.
    void SignIn(BallType ballType) {
        auto profile = std::make_shared<PlayerProfile>();
        profile->ActiveGameType = ballType;
        PlayerProfile::SetInstance(profile);
    }
};

// Softball and baseball pitches can share a name: SBCurveball and BBCurveball are both
// "CURVEBALL". The text alone is therefore not enough to get back to a key.
TEST_F(PitchNamesTest, EveryPitchHasItsFullAndAnswerName) {
    struct Case {
        PitchKey key;
        std::string full;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {PitchKey::SB4Seam, "4 SEAM FASTBALL", "4 SEAM FB"},
        {PitchKey::SBChangeup, "CHANGEUP", "CHANGEUP"},
        {PitchKey::SBCurveball, "CURVEBALL", "CURVEBALL"},
        {PitchKey::SBDropball, "DROPBALL", "DROPBALL"},
        {PitchKey::SBRiseball, "RISEBALL", "RISEBALL"},
        {PitchKey::SBScrewball, "SCREWBALL", "SCREWBALL"},
        {PitchKey::BB2Seam, "2 SEAM FASTBALL", "2 SEAM FB"},
        {PitchKey::BB4Seam, "4 SEAM FASTBALL", "4 SEAM FB"},
        {PitchKey::BB4SeamChangeup, "4 SEAM CHANGEUP", "4 SEAM CU"},
        {PitchKey::BBCurveball, "CURVEBALL", "CURVEBALL"},
        {PitchKey::BBSlider, "SLIDER", "SLIDER"},
        {PitchKey::BB2SeamChangeup, "2 SEAM CHANGEUP", "2 SEAM CU"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PitchKeyToString(c.key), c.full) << EnumName(c.key);
        EXPECT_EQ(PitchKeyToAnswerString(c.key), c.answer) << EnumName(c.key);
    }
}

TEST_F(PitchNamesTest, KeysWithoutAPitchFailWithTheirName) {
    struct Case {
        PitchKey key;
        std::string name;
    };
    const std::vector<Case> cases = {
        {PitchKey::Unassigned, "Unassigned"},
        {PitchKey::Min, "Min"},
        {PitchKey::Max, "Max"},
        {PitchKey{42}, "42"},
        {PitchKey{-8}, "-8"},
    };
    for (const auto& c : cases) {
        // The two functions word their errors differently. For key 42 they give "PitchKeyToString
        // not implemented for: 42" and "42: Not Implemented".
        EXPECT_EQ(FailureOf([&] { PitchKeyToString(c.key); }), "PitchKeyToString not implemented for: " + c.name);
        EXPECT_EQ(FailureOf([&] { PitchKeyToAnswerString(c.key); }), c.name + ": Not Implemented");
    }
}

struct LevelCase {
    BattingLevel level;
    std::string baseball;
    std::string softball;
};

// The lower three levels read the same for both ball types; only Minors and Majors differ.
const std::vector<LevelCase> kLevelCases = {
    {BattingLevel::LittleLeague, "LITTLE LEAGUE", "LITTLE LEAGUE"},
    {BattingLevel::HighSchool, "HIGHSCHOOL", "HIGHSCHOOL"},
    {BattingLevel::College, "COLLEGE", "COLLEGE"},
    {BattingLevel::Minors, "MINOR LEAGUE", "PROFESSIONAL"},
    {BattingLevel::Majors, "MAJOR LEAGUE", "OLYMPIC"},
};

TEST_F(PitchNamesTest, LevelTextsFollowTheBallTypeBothWays) {
    for (const auto& c : kLevelCases) {
        // Signing in inside the loop switches the ball type between the two halves, so the same
        // level is converted under both within one test.
        SignIn(BallType::Baseball);
        EXPECT_EQ(BattingLevelToString(c.level), c.baseball);
        EXPECT_EQ(StringToBattingLevel(c.baseball), c.level);
        SignIn(BallType::Softball);
        EXPECT_EQ(BattingLevelToString(c.level), c.softball);
        EXPECT_EQ(StringToBattingLevel(c.softball), c.level);
    }
}

TEST_F(PitchNamesTest, BallTypeIsReadAtEachCall) {
    SignIn(BallType::Baseball);
    auto profile = PlayerProfile::Instance();
    EXPECT_EQ(BattingLevelToString(BattingLevel::Majors), "MAJOR LEAGUE");
    // Changes the installed profile in place, with no new sign-in. A ball type remembered from the
    // first call would still give "MAJOR LEAGUE" below.
    profile->ActiveGameType = BallType::Softball;
    EXPECT_EQ(BattingLevelToString(BattingLevel::Majors), "OLYMPIC");
    EXPECT_EQ(StringToBattingLevel("PROFESSIONAL"), BattingLevel::Minors);
}

TEST_F(PitchNamesTest, LevelOutsideTheLadderFailsWithItsNumber) {
    SignIn(BallType::Baseball);
    // The message says CareerLevelToString although BattingLevelToString raises it; the text is
    // matched as it stands.
    EXPECT_EQ(FailureOf([] { BattingLevelToString(BattingLevel{5}); }), "CareerLevelToString not implemented for: 5");
    SignIn(BallType::Softball);
    EXPECT_EQ(FailureOf([] { BattingLevelToString(BattingLevel{-1}); }), "CareerLevelToString not implemented for: -1");
}

// The ball type is checked before the level. With none set, even BattingLevel{5} is reported as
// "Unassigned" and not as 5.
TEST_F(PitchNamesTest, WithoutABallTypeEveryLevelFailsNamingTheBallType) {
    const std::vector<BattingLevel> levels = {
        BattingLevel::LittleLeague, BattingLevel::HighSchool, BattingLevel::College, BattingLevel::Minors,
        BattingLevel::Majors,       BattingLevel{5},          BattingLevel{-1}};
    struct Case {
        const char* what;
        std::function<void()> signIn;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"no profile", [] {}, "Unassigned"},
        {"Unassigned", [this] { SignIn(BallType::Unassigned); }, "Unassigned"},
        {"stray value", [this] { SignIn(BallType{7}); }, "7"},
    };
    for (const auto& c : cases) {
        // Puts each case back to having no profile, which the first one relies on since its signIn
        // does nothing.
        PlayerProfile::ResetForTests();
        c.signIn();
        for (auto level : levels)
            EXPECT_EQ(FailureOf([&] { BattingLevelToString(level); }),
                      "CareerLevelToString not implemented for: " + c.name)
                << c.what << " " << EnumName(level);
        // "COLLEGE" is a valid text for both ball types, so only the missing ball type can make
        // this fail.
        EXPECT_EQ(FailureOf([] { StringToBattingLevel("COLLEGE"); }),
                  "StringToBattingLevel not implemented for: " + c.name)
            << c.what;
    }
}

// Here the ball type is valid, so the message ends with the rejected text instead of the ball
// type. Names belonging to the other ball type are refused as well: "OLYMPIC" is no baseball
// level.
TEST_F(PitchNamesTest, LevelTextMustMatchExactlyForThePlayersBallType) {
    struct Case {
        BallType ballType;
        std::string text;
    };
    const std::vector<Case> cases = {
        {BallType::Baseball, "High School"},
        {BallType::Baseball, "highschool"},
        {BallType::Baseball, "HIGH SCHOOL"},
        {BallType::Baseball, "HIGHSCHOOL "},
        {BallType::Baseball, ""},
        {BallType::Baseball, "OLYMPIC"},
        {BallType::Softball, "MINOR LEAGUE"},
        {BallType::Softball, "MAJOR LEAGUE"},
        {BallType::Softball, "Little League"},
    };
    for (const auto& c : cases) {
        SignIn(c.ballType);
        EXPECT_EQ(FailureOf([&] { StringToBattingLevel(c.text); }),
                  "StringToBattingLevel not implemented for: " + c.text);
    }
}

}  // namespace
}  // namespace kovalt
