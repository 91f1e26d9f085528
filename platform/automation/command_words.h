#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt {

// Longer lines are not commands.
inline constexpr std::size_t MAX_COMMAND_LINE = 64 * 1024;

// Splits a command line into words at spaces; "double quotes" hold spaces,
// and inside them \" and \\ stand for a quote and a backslash. None, with the
// reason, for an unclosed quote or a line too long to be a command.
std::optional<std::vector<std::string>> SplitCommandWords(std::string_view line, std::string& error);

}  // namespace kovalt
