#pragma once

#include <optional>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

namespace kovalt {

// A window size as the command line gives it, "WIDTHxHEIGHT", each side from
// 90 to 16384 pixels; none for anything else.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

// The --window check of the programs' command lines.
CLI::Validator WindowSizeValidator();

}  // namespace kovalt
