/*
 * Validates display names, ages, baller picture names and API version strings. The checks keep no
 * state and depend only on their arguments. Display names are measured in code points by a small
 * UTF-8 decoder, so an accented letter counts once although it takes two bytes.
 */
#include "server/rules/account_rules.h"

#include "server/rules/baller_flags.h"

#include <charconv>

namespace kovalt::server {

namespace {

// Counts code points; nullopt for invalid UTF-8 or a control character.
std::optional<std::size_t> countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length; 0 marks a stray continuation
        // byte or a lead of 0xF8 and up.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F and leaves 3, and
        // the loop makes it (3 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // An overlong form spells a small code point in too many bytes, as C0 AF does for "/".
        bool overlong =
            (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code < 0x20 ||
            (code >= 0x7F && code < 0xA0))
            return std::nullopt;
        i += length;
        ++count;
    }
    return count;
}

}  // namespace

bool isValidDisplayName(std::string_view name) {
    if (name.find(',') != std::string_view::npos || name.find(':') != std::string_view::npos) return false;
    auto characters = countCharacters(name);
    return characters && *characters >= 4 && *characters <= 20;
}

bool isValidAge(long long age) { return age == 0 || (age >= 8 && age <= 99); }

bool isValidBallerPicture(std::string_view pictureName) {
    if (pictureName.empty() || pictureName.size() > 64) return false;
    for (char c : pictureName) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!safe) return false;
    }
    return !ownershipIdOfPicture(pictureName).empty();
}

std::optional<ApiVersion> parseApiVersion(std::string_view text) {
    auto dot = text.find('.');
    // Both sides of the dot need text: for "1." dot + 1 equals the size, so it is refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= text.size() || text.size() > 16) return std::nullopt;
    ApiVersion version;
    auto parsePart = [](std::string_view part, int& out) {
        // from_chars would accept a minus sign, so digits are checked first; a number too large
        // for int fails through error.
        for (char c : part)
            if (c < '0' || c > '9') return false;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size();
    };
    if (!parsePart(text.substr(0, dot), version.major) || !parsePart(text.substr(dot + 1), version.minor))
        return std::nullopt;
    return version;
}

}  // namespace kovalt::server
