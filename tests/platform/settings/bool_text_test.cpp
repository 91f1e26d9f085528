/*
 * Lists which texts ParseBoolText accepts: the whole text must spell true or false, in whatever
 * letter case, with no trimming. The other texts give no value instead of false, so a caller can
 * tell unreadable from false.
 */
#include "platform/settings/bool_text.h"

#include <gtest/gtest.h>

namespace kovalt {
namespace {

TEST(BoolTextTest, ReadsTrueAndFalseInAnyLetterCase) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"true", true},          {"True", true},         {"TRUE", true},          {"tRuE", true},
        {"false", false},        {"False", false},       {"FALSE", false},        {"", std::nullopt},
        {"1", std::nullopt},     {"yes", std::nullopt},  {" true", std::nullopt}, {"true ", std::nullopt},
        {"truee", std::nullopt}, {"fals", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseBoolText(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace kovalt
