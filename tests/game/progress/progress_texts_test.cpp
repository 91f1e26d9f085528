/*
 * Runs the two text parsers on their own, with no scene or service. One reads season progress as
 * three whole numbers between colons, the other reads a leaderboard of name:value pairs between
 * commas, and each leaderboard row is flattened to one string for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress/leaderboard_text.h"
#include "game/progress/season_progress_text.h"

namespace kovalt {
namespace {

TEST(SeasonProgressText, ReadsHitsAndWinsAndRefusesWhatIsNotThreeWholeNumbers) {
    struct Case {
        const char* text;
        bool read;
        int hits;
        int wins;
    };
    // The first number has to parse, as "a:5:3" shows, but nothing here reads it back. 99999999999
    // is all digits yet too large for a 32-bit int, so it is refused and not wrapped.
    const Case cases[] = {
        {"1:120:4", true, 120, 4}, {"0:0:0", true, 0, 0},
        {"1:49:10", true, 49, 10}, {"1:50", false, 0, 0},
        {"", false, 0, 0},         {"1:x:3", false, 0, 0},
        {"1:5:", false, 0, 0},     {"a:5:3", false, 0, 0},
        {"1:5.5:3", false, 0, 0},  {"1:99999999999:3", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto counts = ParseSeasonProgress(c.text);
        ASSERT_EQ(counts.has_value(), c.read);
        // A refused text holds no counts, so the zeros in its case are never compared.
        if (!counts) continue;
        EXPECT_EQ(counts->hits, c.hits);
        EXPECT_EQ(counts->wins, c.wins);
    }
}

std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> shown;
    for (const auto& row : ParseLeaderboard(text)) shown.push_back(row.place + "|" + row.name + "|" + row.value);
    return shown;
}

TEST(LeaderboardText, RowsOfPositiveValuesKeepTheirPlaceInTheText) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Rows("PlayerA:12,PlayerB:9,PlayerC:0"), (V{"1|PlayerA|12", "2|PlayerB|9"}));
    EXPECT_EQ(Rows("PlayerA:0,PlayerB:5"), (V{"2|PlayerB|5"}));
    EXPECT_EQ(Rows(""), V{});
    // No value, a value that is not a number, or one below 1: no row, but the place still counts.
    EXPECT_EQ(Rows("NoValue,Bad:x,Neg:-3,Last:7"), (V{"4|Last|7"}));
    EXPECT_EQ(Rows("Slugger Sam:3"), (V{"1|Slugger Sam|3"}));
}

}  // namespace
}  // namespace kovalt
