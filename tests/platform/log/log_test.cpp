/*
 * Exercises the list of recent log lines: level, text, formatting, size limit and clearing. The
 * list is shared by the whole process, so the fixture empties it before each test; the exact
 * comparisons would otherwise include lines from earlier ones.
 */
#include "platform/log/log.h"

#include <string>

#include <gtest/gtest.h>

namespace kovalt::log {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { ClearRecentLines(); }
};

TEST_F(LogTest, EachLevelIsKeptWithItsText) {
    Info("SpawnerStart:");
    Warning("PITCH QUEUE EMPTIED");
    Error("reply was not a profile");

    EXPECT_EQ(RecentLines(), (std::vector<Line>{
                                 {Level::Info, "SpawnerStart:"},
                                 {Level::Warning, "PITCH QUEUE EMPTIED"},
                                 {Level::Error, "reply was not a profile"},
                             }));
}

TEST_F(LogTest, FormatFieldsAreFilledAndPlainBracesAreKept) {
    Info("level {} of {}", 3, "Majors");
    // A lone string is kept as it is, so braces in it are not taken for format fields.
    Warning(std::string("{not a field}"));

    EXPECT_EQ(RecentLines(), (std::vector<Line>{
                                 {Level::Info, "level 3 of Majors"},
                                 {Level::Warning, "{not a field}"},
                             }));
}

TEST_F(LogTest, OnlyTheMostRecentLinesAreKept) {
    for (std::size_t i = 0; i < RECENT_LINES_CAPACITY + 5; ++i) {
        Info("line {}", i);
    }

    auto lines = RecentLines();
    ASSERT_EQ(lines.size(), RECENT_LINES_CAPACITY);
    EXPECT_EQ(lines.front().text, "line 5");
    EXPECT_EQ(lines.back().text, "line " + std::to_string(RECENT_LINES_CAPACITY + 4));
}

TEST_F(LogTest, ClearingForgetsEarlierLines) {
    Error("before");
    ClearRecentLines();
    Info("after");

    EXPECT_EQ(RecentLines(), (std::vector<Line>{{Level::Info, "after"}}));
}

}  // namespace
}  // namespace kovalt::log
