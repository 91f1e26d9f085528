/*
 * Turns text such as "540x960" into a pair of sizes, and wraps the same test as a command line
 * check so that both accept exactly the same input.
 */
#include "app/desktop/window_size.h"

#include <charconv>

namespace kovalt {

namespace {
constexpr int kMinWindow = 90;
constexpr int kMaxWindow = 16384;
}  // namespace

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    auto [endW, errW] = std::from_chars(text.data(), text.data() + x, w);
    auto [endH, errH] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both numbers must use up their whole part: "540x960px" stops early at the p, "x960" has no
    // digits for the width, and a number too big for int comes back as an error.
    if (errW != std::errc{} || errH != std::errc{} || endW != text.data() + x || endH != text.data() + text.size())
        return std::nullopt;
    if (w < kMinWindow || h < kMinWindow || w > kMaxWindow || h > kMaxWindow) return std::nullopt;
    return std::make_pair(w, h);
}

CLI::Validator WindowSizeValidator() {
    return CLI::Validator(
        [](std::string& value) {
            // CLI11 takes an empty string as a pass and other text as the error message.
            return ParseWindowSize(value) ? std::string{} : "WIDTHxHEIGHT, each from 90 to 16384";
        },
        "WIDTHxHEIGHT");
}

}  // namespace kovalt
