/*
 * Splits the reply at colons and returns its second and third fields as numbers.
 */
#include "game/progress/season_progress_text.h"

#include "game/webservice/reply_text.h"

namespace kovalt {

std::optional<SeasonCounts> ParseSeasonProgress(std::string_view text) {
    const auto fields = reply_text::Split(text, ':');
    if (fields.size() < 3) return std::nullopt;
    const auto flag = reply_text::ParseInt32(fields[0]);
    const auto hits = reply_text::ParseInt32(fields[1]);
    const auto wins = reply_text::ParseInt32(fields[2]);
    // The flag must parse but is not returned: "1:120:2" gives 120 hits and 2 wins. Fields after
    // the third are ignored.
    if (!flag || !hits || !wins) return std::nullopt;
    return SeasonCounts{*hits, *wins};
}

}  // namespace kovalt
