#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovalt {

// One row of a leaderboard the web service sends ("Name:12,Other:9,..."): its
// place is the entry's position in the text (from 1), kept when entries
// before it make no row; the value is shown as it came.
struct BoardRow {
    std::string place;
    std::string name;
    std::string value;
};

// The rows worth showing: entries whose value reads as a whole number above 0.
// Entries of 0 or less, without a value or with one that is not a number make
// no row but still count for the places after them.
std::vector<BoardRow> ParseLeaderboard(std::string_view text);

}  // namespace kovalt
