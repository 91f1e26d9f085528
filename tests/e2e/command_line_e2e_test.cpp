/*
 * Runs the kovalt binary with chosen arguments and checks its exit code and a phrase of what it
 * prints. Start launches the program through ChildProcess, collects both output streams into one
 * Outcome and deletes the files of the run. The tests compare that Outcome with the expected
 * refusal or help text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

// How kovalt answers its command line, and a machine with no display.
namespace kovalt::e2e {
namespace {

struct Outcome {
    // Stays -1 when the program could not be started or waited for.
    int exitCode = -1;
    std::string output;  // standard output and standard error
};

Outcome Start(std::vector<std::string> args) {
    // CTest runs each case in a process of its own, side by side: one log and
    // data directory per process.
    const std::string own = "kovalt_cli_" + std::to_string(getpid());
    const std::string log = ::testing::TempDir() + own + ".log";
    std::string dataDir = ::testing::TempDir() + own + "_data";
    args.insert(args.begin(), {KOVALT_BINARY, "--data-dir", dataDir});
    ChildProcess game(args, log);
    Outcome run;
    // With its input at end of file, the program cannot sit waiting for a command.
    game.CloseInput();
    while (auto line = game.ReadLine()) run.output += *line + "\n";
    // Wait comes after the output is drained, since a program blocked on a full pipe would not
    // exit; the log is read once the program has ended.
    run.exitCode = game.Wait();
    std::ifstream err(log);
    std::stringstream text;
    text << err.rdbuf();
    run.output += text.str();
    std::filesystem::remove(log);
    std::filesystem::remove_all(dataDir);
    return run;
}

TEST(KovaltCommandLine, RefusesWhatItCannotDoAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // 2031-02-30 has the right shape but is no calendar date, so it must be refused just like
    // 9/24/2020.
    for (const auto& c : std::vector<Case>{
             {{"--help"}, 0, "--headless"},
             {{"--headless"}, 2, "add --drive"},
             {{"--window", "12x7"}, 105, "WIDTHxHEIGHT"},
             {{"--window", "wide"}, 105, "WIDTHxHEIGHT"},
             {{"--seed", "minus one"}, 104, "--seed"},
             {{"--ca-file", "/nonexistent/ca.pem"}, 105, "ca-file"},
             {{"--no-such-flag"}, 109, "no-such-flag"},
             {{"--season-end", "2031-02-30"}, 105, "YYYY-MM-DD"},
             {{"--season-end", "9/24/2020"}, 105, "YYYY-MM-DD"},
         }) {
        Outcome run = Start(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << ": " << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args[0] << ": " << run.output;
    }
}

TEST(KovaltCommandLine, WithoutADisplayItSaysHowToPlayHeadless) {
    // Copied before unsetenv, which may invalidate getenv's pointer. The child inherits this
    // process's environment, so the variables are cleared here.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Outcome run = Start({});
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("kovalt --headless --drive"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace kovalt::e2e
