#pragma once

#include <optional>
#include <string_view>

namespace kovalt {

// The season progress the web service sends: "flag:hits:wins", three decimal
// integers. None for a text with fewer fields or a field that is not a whole
// number; the caller logs it and keeps what it had.
struct SeasonCounts {
    int hits = 0;
    int wins = 0;
};
std::optional<SeasonCounts> ParseSeasonProgress(std::string_view text);

}  // namespace kovalt
