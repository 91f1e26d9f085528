/*
 * Checks how label markup becomes lines of styled runs. ParseRichText takes the text, a base style
 * that unstyled runs keep, and a flag that turns tags on; newlines split lines in either case.
 * Tags may overlap instead of nesting, and values that can't be read leave the style as it was.
 * The text left over must equal what Text::PlainText reports, since other code reads labels that
 * way.
 */
#include <gtest/gtest.h>

#include "platform/render/rich_text.h"
#include "platform/scene/text.h"

namespace kovalt {
namespace {

// Opaque black at size 40. The tests count on these values: a relative size of 50% gives 20, and
// an unreadable colour stays black.
TextStyle Base() {
    TextStyle s;
    s.color = {0, 0, 0, 1};
    s.size = 40;
    return s;
}

std::string Joined(const std::vector<TextLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line breaks aren't part of a run, so they are put back between lines, with none after
        // the last.
        if (i) out += '\n';
        for (auto& run : lines[i]) out += run.text;
    }
    return out;
}

TEST(RichText, TagsStyleTheirRunsUntilClosed) {
    auto lines = ParseRichText("a<b>b<color=#ff0000>c</b>d</color>e", Base(), true);
    ASSERT_EQ(lines.size(), 1u);
    const auto& runs = lines[0];
    // A run ends wherever the style changes: a, b, c, d and e each have their own.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].style.bold);
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_TRUE(runs[2].style.bold);
    EXPECT_EQ(runs[2].style.color, (Color{1, 0, 0, 1}));
    // </b> closes the bold even though the colour was opened after it.
    EXPECT_FALSE(runs[3].style.bold);
    EXPECT_EQ(runs[3].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[4].style, Base());
}

TEST(RichText, SizesAbsoluteAndRelative) {
    // The line is copied out of the temporary result; a reference to it would dangle after this
    // statement.
    auto runs = ParseRichText("<size=60>a</size><size=50%>b</size><size=x>c", Base(), true)[0];
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FLOAT_EQ(runs[0].style.size, 60);
    EXPECT_FLOAT_EQ(runs[1].style.size, 20);
    EXPECT_FLOAT_EQ(runs[2].style.size, 40);  // a size it cannot read changes nothing
}

struct ColorCase {
    const char* tag;
    Color expected;
};

class RichTextColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(RichTextColor, Parses) {
    // The colour tag is left open: a style without a closing tag holds to the end of the text.
    auto runs = ParseRichText(std::string("<color=") + GetParam().tag + ">x", Base(), true)[0];
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style.color, GetParam().expected);
}

// Eight digits carry alpha last (80 is 128 of 255), three digits are the short form, and quotes
// around a value are dropped. The last two cases fail on digits that aren't hexadecimal and on a
// length of five.
INSTANTIATE_TEST_SUITE_P(Forms, RichTextColor,
                         ::testing::Values(ColorCase{"#00ff00", {0, 1, 0, 1}},
                                           ColorCase{"#0000ff80", {0, 0, 1, 128.0f / 255}},
                                           ColorCase{"#fff", {1, 1, 1, 1}}, ColorCase{"\"#ff0000\"", {1, 0, 0, 1}},
                                           ColorCase{"white", {1, 1, 1, 1}},
                                           ColorCase{"#zzzzzz", {0, 0, 0, 1}},  // unreadable: unchanged
                                           ColorCase{"#12345", {0, 0, 0, 1}}));

// What is drawn must read as what the driver and tests see as the label's text.
TEST(RichText, DrawnTextReadsAsPlainText) {
    // Mixes known tags with stray brackets, unknown names, mismatched closings and tags cut short.
    // The two readers are compared with each other, not with a fixed result, so a change to one
    // reader's tag rules has to be made in the other too.
    for (const char* rich : {"<b>HIT</b> x2", "a < b and c > d", "<unknown>tag</unknown>", "<b=1>odd</color>",
                             "<color=red>SEEDS</color>: <size=30>12</size>", "unclosed <b", "<<b>>"}) {
        Text label;
        label.richText = true;
        label.text = rich;
        EXPECT_EQ(Joined(ParseRichText(rich, Base(), true)), label.PlainText()) << rich;
    }
}

TEST(RichText, PlainLabelsKeepTagsAsTextAndBreakLines) {
    auto lines = ParseRichText("<b>one</b>\ntwo", Base(), false);
    ASSERT_EQ(lines.size(), 2u);
    // With the flag off, the tags are ordinary characters.
    EXPECT_EQ(lines[0][0].text, "<b>one</b>");
    EXPECT_FALSE(lines[0][0].style.bold);
    EXPECT_EQ(lines[1][0].text, "two");
}

}  // namespace
}  // namespace kovalt
