/*
 * Checks how a command line is split into words and when it is refused, in which case the result
 * is empty and the reason goes into the error string.
 */
#include <gtest/gtest.h>

#include "platform/automation/command_words.h"

namespace kovalt {
namespace {

TEST(CommandWords, SplitsAtSpacesAndKeepsQuotedTextWhole) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Inside quotes, a backslash before a quote or another backslash yields that character. Empty
    // quotes count as a word, while an empty line gives no words and no error.
    for (const auto& c :
         {Case{"tap Canvas/Play", {"tap", "Canvas/Play"}}, Case{"  frames   3\t0.5 \r", {"frames", "3", "0.5"}},
          Case{"tap text \"SIGN IN\"", {"tap", "text", "SIGN IN"}},
          Case{R"(type F "say \"hi\" \\o/")", {"type", "F", R"(say "hi" \o/)"}}, Case{"type F \"\"", {"type", "F", ""}},
          Case{"", {}}}) {
        std::string error;
        auto words = SplitCommandWords(c.line, error);
        ASSERT_TRUE(words) << c.line << ": " << error;
        EXPECT_EQ(*words, c.words) << c.line;
    }
}

TEST(CommandWords, RefusesUnclosedQuotesAndOverlongLines) {
    std::string error;
    EXPECT_FALSE(SplitCommandWords("tap text \"PLAY", error));
    EXPECT_EQ(error, "unclosed quote");
    // One character over the limit is enough to be refused.
    EXPECT_FALSE(SplitCommandWords(std::string(MAX_COMMAND_LINE + 1, 'x'), error));
}

}  // namespace
}  // namespace kovalt
