/*
 * Recognises two words whatever their letter case, folding only ASCII capitals so that the locale
 * plays no part.
 */
#include "platform/settings/bool_text.h"

#include <algorithm>

namespace kovalt {

namespace {

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    // Lengths come first: std::equal reads as many characters from lowerWord as text has.
    return text.size() == lowerWord.size() &&
           std::equal(text.begin(), text.end(), lowerWord.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

}  // namespace

std::optional<bool> ParseBoolText(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace kovalt
