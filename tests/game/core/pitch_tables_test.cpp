/*
 * Pins the pitch data that the game looks up by key: which pitches a ball type and level throw and
 * how long they fly, the twelve-entry catalog, and the tip texts. Values go in as enum constants,
 * including numbers cast to enums they do not belong to, and come back as ordered tables or as
 * typed errors whose messages are compared in full. The tests share no state and can run in any
 * order. The expected tables are written out here rather than derived, so a change of balance or
 * wording has to be made in both places.
 */
#include <gtest/gtest.h>

#include "game/core/pitch_catalog.h"
#include "game/core/pitch_info.h"
#include "game/core/pitch_profile.h"
#include "platform/base/errors.h"

namespace kovalt {
namespace {

// One ball type and level with the pitches it should give. The pitches are a vector of pairs and
// not a map, so their order is part of what is compared.
struct ProfileCase {
    BallType ballType;
    BattingLevel level;
    std::vector<std::pair<PitchKey, float>> pitches;
};

TEST(PitchProfileTest, KeysFollowTheTableOrderWithTheirFlightTimes) {
    const std::vector<ProfileCase> cases = {
        {BallType::Softball,
         BattingLevel::LittleLeague,
         {{PitchKey::SB4Seam, 0.6f}, {PitchKey::SBDropball, 0.6f}, {PitchKey::SBChangeup, 0.7f}}},
        {BallType::Baseball,
         BattingLevel::LittleLeague,
         {{PitchKey::BB2Seam, 0.6f}, {PitchKey::BB4Seam, 0.6f}, {PitchKey::BB4SeamChangeup, 0.7f}}},
        {BallType::Baseball,
         BattingLevel::College,
         {{PitchKey::BB2Seam, 0.5f},
          {PitchKey::BB4Seam, 0.5f},
          {PitchKey::BBSlider, 0.55f},
          {PitchKey::BBCurveball, 0.6f},
          {PitchKey::BB4SeamChangeup, 0.6f}}},
        {BallType::Baseball,
         BattingLevel::Majors,
         {{PitchKey::BB2Seam, 0.45f},
          {PitchKey::BB4Seam, 0.45f},
          {PitchKey::BBSlider, 0.5f},
          {PitchKey::BBCurveball, 0.54f},
          {PitchKey::BB4SeamChangeup, 0.55f},
          {PitchKey::BB2SeamChangeup, 0.55f}}},
        {BallType::Softball,
         BattingLevel::HighSchool,
         {{PitchKey::SB4Seam, 0.55f},
          {PitchKey::SBDropball, 0.6f},
          {PitchKey::SBChangeup, 0.67f},
          {PitchKey::SBCurveball, 0.6f}}},
        {BallType::Softball,
         BattingLevel::Majors,
         {{PitchKey::SB4Seam, 0.4f},
          {PitchKey::SBDropball, 0.45f},
          {PitchKey::SBChangeup, 0.6f},
          {PitchKey::SBCurveball, 0.45f},
          {PitchKey::SBScrewball, 0.45f},
          {PitchKey::SBRiseball, 0.45f}}},
        // Every ball type but baseball takes the softball table.
        {BallType::Unassigned,
         BattingLevel::College,
         {{PitchKey::SB4Seam, 0.5f},
          {PitchKey::SBDropball, 0.55f},
          {PitchKey::SBChangeup, 0.65f},
          {PitchKey::SBCurveball, 0.55f},
          {PitchKey::SBScrewball, 0.55f},
          {PitchKey::SBRiseball, 0.55f}}},
    };
    for (const auto& c : cases) {
        const PitchProfile profile(c.ballType, c.level);
        EXPECT_EQ(profile.BattingLevel, c.level);
        // Copying the table into a vector keeps its iteration order, so a reordered table fails
        // even with the right contents. The floats are compared exactly: an entry must round to
        // the same value as the literal above.
        std::vector<std::pair<PitchKey, float>> actual(profile.Pitches.begin(), profile.Pitches.end());
        EXPECT_EQ(actual, c.pitches) << static_cast<int>(c.ballType) << "/" << static_cast<int>(c.level);
    }
}

// College baseball throws five pitches and Majors adds the 2 seam changeup, so the same key is
// missing at one level and present at the other. Contains answers false for it, while At throws
// and gives no default flight time.
TEST(PitchProfileTest, APitchTheLevelDoesNotThrowIsAMissingKey) {
    const PitchProfile college(BallType::Baseball, BattingLevel::College);
    EXPECT_FALSE(college.Pitches.Contains(PitchKey::BB2SeamChangeup));
    EXPECT_THROW(college.Pitches.At(PitchKey::BB2SeamChangeup), KeyNotFoundError);
    EXPECT_EQ(PitchProfile(BallType::Baseball, BattingLevel::Majors).Pitches.At(PitchKey::BB4Seam), 0.45f);
}

TEST(PitchProfileTest, ALevelOutsideTheTableFailsNamingTheTable) {
    // Turns the constructor's error into text. A constructor that succeeds yields "no error",
    // which matches no expected message, and an exception of another type escapes and fails the
    // test.
    const auto message = [](BallType ballType, int level) {
        try {
            PitchProfile(ballType, static_cast<BattingLevel>(level));
        } catch (const InvalidOperationError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(BallType::Baseball, 5), "Baseball PitchProfile does not exist for: 5");
    EXPECT_EQ(message(BallType::Softball, -1), "Softball PitchProfile does not exist for: -1");
    // The message names the table that was searched, not the ball type passed in: Unassigned falls
    // back to softball, so level 9 is reported against Softball.
    EXPECT_EQ(message(BallType::Unassigned, 9), "Softball PitchProfile does not exist for: 9");
}

TEST(PitchCatalogTest, HoldsTheTwelvePitchesInOrderAndNoUnassigned) {
    const auto& pitches = PitchCatalog::Pitches();
    // Keys are compared as a vector, so the order counts: the six baseball pitches come first,
    // then the six softball ones.
    EXPECT_EQ(pitches.Keys(),
              (std::vector<PitchKey>{PitchKey::BB2Seam, PitchKey::BB4Seam, PitchKey::BB4SeamChangeup,
                                     PitchKey::BBCurveball, PitchKey::BBSlider, PitchKey::BB2SeamChangeup,
                                     PitchKey::SB4Seam, PitchKey::SBChangeup, PitchKey::SBCurveball,
                                     PitchKey::SBDropball, PitchKey::SBRiseball, PitchKey::SBScrewball}));
    EXPECT_FALSE(pitches.Contains(PitchKey::Unassigned));
    for (const auto& [key, info] : pitches) {
        // The key is held twice, as the map key and inside the info, and the two must agree.
        EXPECT_EQ(info.PitchKey, key);
        EXPECT_FALSE(info.VisualTip.empty());
        EXPECT_FALSE(info.BattleTip.empty());
    }
}

// Tips are compared byte for byte. Line breaks are \r\n, so a bare \n in the text would fail here.
TEST(PitchInfoTest, TipsAreExactWithCarriageReturnLineFeeds) {
    const PitchInfo twoSeam(PitchKey::BB2Seam);
    EXPECT_EQ(twoSeam.VisualTip,
              "Fast and smooth rotation\r\n  - Look for two vertical red seams on the left and right\r\n"
              "  - Reaches the plate faster than Fhangeups");
    const PitchInfo screwball(PitchKey::SBScrewball);
    EXPECT_EQ(screwball.BattleTip,
              "When you recognize a Screwball\r\n  - This pitch moves to the left or right one "
              "zone\r\n  - Right Hand (one zone left)\r\n  - Left Hand (one zone right)");
}

TEST(PitchInfoTest, NoPitchIsNotImplemented) {
    // The first three values have names but no pitch, and 42 has neither, so its number stands in
    // the message instead.
    const std::vector<std::pair<int, std::string>> cases = {{0, "Unassigned"}, {-7, "Min"}, {7, "Max"}, {42, "42"}};
    for (const auto& [value, name] : cases) {
        try {
            PitchInfo info(static_cast<PitchKey>(value));
            // Reached only when the constructor returns. Without it, a value that is wrongly
            // accepted would pass unnoticed, since the check on the message sits in the catch
            // block.
            ADD_FAILURE() << value;
        } catch (const NotImplementedError& error) {
            EXPECT_EQ(std::string(error.what()), "Pitch Info doesn't exist for pitchkey: " + name);
        }
    }
}

}  // namespace
}  // namespace kovalt
