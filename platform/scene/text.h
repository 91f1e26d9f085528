#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace kovalt {

enum class TextAlign { Left, Center, Right };

// Body is the text face of labels and sentences (bold for labels); Display is
// the tall face of titles, scoreboard numbers and big calls.
enum class Typeface { Body, Display };

// A label. Rich text carries inline tags such as <b>, <color=#ff0000> and
// <size=40>; PlainText() is what a reader sees without them.
class Text : public ComponentOf<Text> {
public:
    std::string text;
    Color color{0, 0, 0, 1};
    bool richText = false;
    float fontSize = 48;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    Typeface typeface = Typeface::Body;
    // A label too long for its box is drawn smaller, down to this size, before
    // it would spill out.
    float minFontSize = 28;

    std::string PlainText() const { return richText ? StripTags(text) : text; }
    static std::string StripTags(std::string_view rich);
};

}  // namespace kovalt
