/*
 * Feeds bytes through a real pipe and checks which command lines the reader gives back at each
 * poll. The test holds both ends, so it decides where a line is split between writes and when the
 * stream ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/automation/command_words.h"
#include "platform/automation/line_reader.h"

namespace kovalt {
namespace {

class LineReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(fds), 0); }
    void TearDown() override {
        close(fds[0]);
        // A test that closes the write end itself sets it to -1, so that it is not closed a second
        // time here.
        if (fds[1] >= 0) close(fds[1]);
    }
    void Write(const std::string& s) { ASSERT_EQ(write(fds[1], s.data(), s.size()), static_cast<ssize_t>(s.size())); }
    int fds[2] = {-1, -1};
};

TEST_F(LineReaderTest, GivesWholeLinesAsTheyArriveWithoutWaiting) {
    LineReader reader(fds[0]);
    EXPECT_TRUE(reader.Poll().empty());  // nothing yet, and no blocking
    Write("frames 1\ntap Can");
    EXPECT_EQ(reader.Poll(), (std::vector<std::string>{"frames 1"}));
    Write("vas/Play\n");
    EXPECT_EQ(reader.Poll(), (std::vector<std::string>{"tap Canvas/Play"}));
    EXPECT_FALSE(reader.Closed());
    // This line has no newline; the end of the stream is what completes it.
    Write("quit");
    close(fds[1]);
    fds[1] = -1;
    EXPECT_EQ(reader.Poll(), (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(reader.Closed());
}

TEST_F(LineReaderTest, AnOverlongLineStaysTooLongToRun) {
    LineReader reader(fds[0]);
    std::string huge(MAX_COMMAND_LINE + 100, 'x');
    std::vector<std::string> lines;
    // Written in pieces: a pipe holds less than the line.
    for (std::size_t i = 0; i < huge.size(); i += 4096) {
        Write(huge.substr(i, 4096));
        // Polling after each piece drains the pipe. Reader and writer share one thread, so a full
        // pipe would block the next write for good.
        for (auto& l : reader.Poll()) lines.push_back(l);
    }
    Write("\nframes 1\n");
    for (auto& l : reader.Poll()) lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[0].size(), MAX_COMMAND_LINE);
    EXPECT_EQ(lines[1], "frames 1");
}

}  // namespace
}  // namespace kovalt
