#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/text.h"

namespace kovalt {

struct TextStyle {
    Color color{0, 0, 0, 1};
    float size = 48;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    Typeface face = Typeface::Body;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;
    TextStyle style;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

using TextLine = std::vector<TextRun>;

// Splits a label into lines (at "\r\n", '\n' or a lone '\r') of runs of one style. With rich text the
// tags of platform/scene/rich_tags.h change the style until their closing tag:
// <b>, <i>, <u>, <s>, <color=#rrggbb[aa]|name> and <size=N|N%>; anything that
// is not such a tag is text, as Text::PlainText shows it.
std::vector<TextLine> ParseRichText(std::string_view text, const TextStyle& base, bool rich);

}  // namespace kovalt
