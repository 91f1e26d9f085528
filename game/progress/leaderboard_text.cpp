/*
 * Splits the reply at commas and each entry at its first colons, checks the value and collects the
 * entries that pass.
 */
#include "game/progress/leaderboard_text.h"

#include "game/webservice/reply_text.h"

namespace kovalt {

std::vector<BoardRow> ParseLeaderboard(std::string_view text) {
    std::vector<BoardRow> rows;
    if (text.empty()) return rows;
    const auto entries = reply_text::Split(text, ',');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        const auto colon = entry.find(':');
        if (colon == std::string::npos) continue;
        const std::string value = entry.substr(colon + 1);
        // The value is what follows the first ":" up to a second one, if any.
        const std::string number = value.substr(0, value.find(':'));
        const auto parsed = reply_text::ParseInt32(number);
        if (!parsed || *parsed <= 0) continue;
        // "Ann:12,Bob:0,Cy:7:x" gives Ann at place 1 and Cy at place 3 with "7"; Bob fails the
        // test above.
        rows.push_back({std::to_string(i + 1), entry.substr(0, colon), number});
    }
    return rows;
}

}  // namespace kovalt
