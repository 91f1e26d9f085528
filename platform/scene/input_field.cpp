/*
 * Holds the text of an input and filters what goes into it. Setting, typing and deleting each
 * build the whole new text and pass it through Filter; SetText then runs the change actions only
 * if the filtered result differs from the text held.
 */
#include "platform/scene/input_field.h"

#include <cctype>

namespace kovalt {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}
}  // namespace

std::string InputField::Filter(std::string_view value) const {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size();) {
        // A lead byte takes its continuation bytes with it, so a two-byte letter is kept or
        // dropped whole and counts as one character.
        std::size_t len = 1;
        while (i + len < value.size() && IsContinuation(static_cast<unsigned char>(value[i + len]))) ++len;
        std::string_view ch = value.substr(i, len);
        i += len;
        if (contentType == InputContentType::IntegerNumber) {
            // A minus passes only while nothing has been kept yet: "a-5" gives "-5", but "5-3"
            // gives "53".
            bool sign = ch == "-" && out.empty();
            if (!sign && !(len == 1 && std::isdigit(static_cast<unsigned char>(ch[0])))) continue;
        }
        if (ch == "\n" || ch == "\r") continue;
        // Tested after the skips above, so dropped characters use up none of the limit.
        if (characterLimit > 0 && characters >= static_cast<std::size_t>(characterLimit)) break;
        out.append(ch);
        ++characters;
    }
    return out;
}

void InputField::SetText(std::string_view value) {
    std::string next = Filter(value);
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view value) { text_ = Filter(value); }

void InputField::Type(std::string_view typed) {
    if (!IsUsable()) return;
    SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
    if (!IsUsable() || text_.empty()) return;
    std::string next = text_;
    while (!next.empty() && IsContinuation(static_cast<unsigned char>(next.back()))) next.pop_back();
    // With the continuation bytes gone, this removes the lead byte or a plain ASCII character.
    if (!next.empty()) next.pop_back();
    SetText(next);
}

std::string InputField::ShownText() const {
    if (contentType != InputContentType::Password) return text_;
    return std::string(CountCharacters(text_), '*');
}

}  // namespace kovalt
