#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small readers for the plain-text replies and arguments of the web service.
namespace kovalt::reply_text {

// Without surrounding ASCII white space.
std::string_view Trim(std::string_view text);

// The whole text (white space around it allowed) as a decimal int32.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// Cut at every separator; "a,,b" gives three pieces, "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace kovalt::reply_text
