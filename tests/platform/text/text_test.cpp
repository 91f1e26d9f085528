/*
 * Pins down how regex searches end (match, no match, timeout, failed subject), how a bad pattern
 * is rejected, and how domain names become ASCII. Each search gets a time budget in milliseconds.
 * A domain result carries either the ASCII text or an error message, and the tests check both
 * sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/errors.h"
#include "platform/text/idna.h"
#include "platform/text/regex.h"

namespace kovalt {
namespace {

using std::chrono::milliseconds;

TEST(RegexTest, ConditionalGroupTakesTheBranchItsAssertionChooses) {
    // The lookahead tests for a quote without consuming it: if one is there, only the quoted
    // branch may match, otherwise only the letters. An opening quote that is never closed
    // therefore fails outright, and two words without quotes fail on the space.
    Regex quotedOrPlain(R"re(^(?(?=")("[^"]+")|([a-z]+))$)re", RegexOptions::IgnoreCase);
    struct Case {
        const char* subject;
        bool matches;
    } cases[] = {{R"("two words")", true}, {"Plain", true}, {R"("open)", false}, {"two words", false}};
    for (const auto& c : cases)
        EXPECT_EQ(quotedOrPlain.Search(c.subject, milliseconds(200)).Matched(), c.matches) << c.subject;
}

TEST(RegexTest, GroupsGiveTheTextTheyCaptured) {
    Regex atRest("(@)(.+)$");
    std::string subject = "someone@Example.org";
    auto match = atRest.Search(subject, milliseconds(200));
    ASSERT_TRUE(match.Matched());
    // The seven letters of "someone" put the @ at offset 7. Group 2 is the second pair of
    // parentheses, the text after it.
    EXPECT_EQ(match.groups[0].offset, 7u);
    EXPECT_EQ(match.Group(subject, 2), "Example.org");
}

TEST(RegexTest, LetterCaseCountsUnlessIgnored) {
    EXPECT_FALSE(Regex("^abc$").Search("ABC", milliseconds(200)).Matched());
    EXPECT_TRUE(Regex("^abc$", RegexOptions::IgnoreCase).Search("ABC", milliseconds(200)).Matched());
}

TEST(RegexTest, RunawayBacktrackingEndsAsTimedOut) {
    Regex nested("^(a+)+$");
    // The nested quantifiers can split 64 letters in exponentially many ways and the final !
    // defeats each of them, so the 5 ms run out first.
    std::string hostile(64, 'a');
    hostile += '!';
    EXPECT_EQ(nested.Search(hostile, milliseconds(5)).status, MatchStatus::TimedOut);
}

TEST(RegexTest, InvalidUtf8SubjectFailsInsteadOfMatching) {
    // The byte 0xFF never occurs in UTF-8. The valid "ab" before it would satisfy the pattern, yet
    // the whole subject is refused.
    EXPECT_EQ(Regex(".+").Search("ab\xff", milliseconds(200)).status, MatchStatus::Failed);
}

TEST(RegexTest, PatternThatDoesNotCompileIsAnArgumentError) { EXPECT_THROW(Regex("(unclosed"), ArgumentError); }

TEST(IdnaTest, ConvertsDomainsToTheirAsciiForm) {
    // One literal below is split in two because a hex escape takes in all hex digits that follow,
    // and the c of "cher" would join \xbc.
    struct Case {
        const char* domain;
        const char* ascii;
    } cases[] = {{"example.com", "example.com"},
                 {"b\xc3\xbc"
                  "cher.de",
                  "xn--bcher-kva.de"},
                 {"EXAMPLE.Com", "example.com"},
                 {"m\xc3\xbcnchen.BAYERN.de", "xn--mnchen-3ya.bayern.de"}};
    for (const auto& c : cases) {
        auto result = DomainToAscii(c.domain);
        ASSERT_TRUE(result.ascii) << c.domain << ": " << result.error;
        EXPECT_EQ(*result.ascii, c.ascii);
    }
}

TEST(IdnaTest, RefusesWhatNoDomainCanBe) {
    // A DNS label holds at most 63 bytes, so 64 is the first length too long. The explicit length
    // 7 below keeps the bytes after the embedded zero, where a plain literal would end at "a".
    std::string longLabel(64, 'a');
    for (std::string domain :
         {std::string(), longLabel + ".com", std::string("a\0b.com", 7), std::string("\xff.com")}) {
        auto result = DomainToAscii(domain);
        EXPECT_FALSE(result.ascii) << domain;
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
}  // namespace kovalt
