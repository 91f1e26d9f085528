/*
 * Cuts and converts short text without changing it. Trim returns a view into the caller's
 * characters, so its result must not outlive them, while Split returns copies.
 */
#include "game/webservice/reply_text.h"

#include <charconv>

namespace kovalt::reply_text {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12a" leaves ptr short of end.
    // 2147483648 sets ec, and a leading plus sign is refused as well.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        // After a separator at the very end, start equals the size; the next find fails and an
        // empty last piece is added.
        start = at + 1;
    }
}

}  // namespace kovalt::reply_text
