#pragma once

#include <optional>
#include <string_view>

// The one grammar of rich-text tags, for what a label reads as (Text::PlainText)
// and for how it is drawn. A tag is "<name>", "<name=value>" or "</name>" with
// a name of b, i, u, s, color or size; a value may be quoted. A '<' that opens
// no such tag is text. A tag whose value cannot be used is still a tag.
namespace kovalt {

enum class RichTagKind { Bold, Italic, Underline, Strike, Color, Size };

struct RichTag {
    RichTagKind kind = RichTagKind::Bold;
    bool closing = false;
    std::string_view value;  // unquoted
};

// The tag written between '<' and '>'; nullopt when it is not one.
std::optional<RichTag> ParseRichTag(std::string_view body);

// Walks rich text in order: onText(std::string_view) for each stretch of text
// (never empty), onTag(const RichTag&) for each tag.
template <typename OnText, typename OnTag>
void ScanRichText(std::string_view text, OnText&& onText, OnTag&& onTag) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            onText(text.substr(i));
            return;
        }
        if (open > i) onText(text.substr(i, open - i));
        std::size_t close = text.find('>', open);
        std::optional<RichTag> tag;
        if (close != std::string_view::npos) tag = ParseRichTag(text.substr(open + 1, close - open - 1));
        if (!tag) {
            onText(text.substr(open, 1));
            i = open + 1;
            continue;
        }
        onTag(*tag);
        i = close + 1;
    }
}

}  // namespace kovalt
