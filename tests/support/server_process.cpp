/*
 * Starts the server binary as a child, learns its port and certificate from its standard output,
 * and ends it again. The constructor prepares the data directory and spawns; AwaitListening then
 * reads the pipe until the listening line appears. Failures are kept in startError_ rather than
 * thrown, so callers check Running(). pid_ is positive only while there is a child still to be
 * collected, and the signalling and waiting code relies on that.
 */
#include "tests/support/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <vector>

extern char** environ;

namespace kovalt::testing {
namespace {

// Bounds on waiting for the child, in poll rounds of POLL_MS: a sanitizer
// build makes its certificate and schema in well under a second, so these
// only stop a broken server from hanging the test run.
constexpr int POLL_MS = 100;
// 600 rounds of 100 ms wait at most about a minute.
constexpr int START_ROUNDS = 600;
// 300 rounds of 100 ms give about 30 seconds before Stop() kills the child.
constexpr int STOP_ROUNDS = 300;

// This process's environment without the server's own variables, so only
// the flags below configure it.
std::vector<char*> ServerEnvironment() {
    // The entries point into environ itself, so they are valid only while the environment is
    // unchanged. The closing null marks the end for posix_spawn.
    std::vector<char*> env;
    for (char** entry = environ; *entry; ++entry)
        if (std::string_view(*entry).rfind("KOVALT_", 0) != 0) env.push_back(*entry);
    env.push_back(nullptr);
    return env;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& binary, ServerOptions options) {
    if (options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kovalt-e2e-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real directory name
        // afterwards.
        if (!mkdtemp(pattern.data())) {
            startError_ = "cannot make a temporary data directory";
            return;
        }
        dataDir_ = pattern;
        ownsDataDir_ = true;
    } else {
        dataDir_ = options.dataDir;
        std::error_code made;
        std::filesystem::create_directories(dataDir_, made);
    }
    Spawn(binary, options);
    if (options.waitForListening) WaitUntilListening();
}

ServerProcess::~ServerProcess() {
    // Only a child of ours: kill() with a pid <= 0 would signal a whole group.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // Waiting after the kill collects the child, and makes sure it no longer writes into the
        // directory removed below.
        waitpid(pid_, nullptr, 0);
    }
    if (stdout_ >= 0) close(stdout_);
    std::error_code ignored;
    if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

void ServerProcess::Spawn(const std::string& binary, const ServerOptions& options) {
    int out[2];
    if (pipe(out) != 0) {
        startError_ = "cannot make a pipe";
        return;
    }
    std::string dataDir = dataDir_.string();
    std::string errors = (dataDir_ / "stderr").string();
    std::string database =
        options.databaseUrl.empty() ? "sqlite:" + (dataDir_ / "kovalt.db").string() : options.databaseUrl;
    std::vector<std::string> args{binary,
                                  "--listen",
                                  "127.0.0.1:0",
                                  "--data-dir",
                                  dataDir,
                                  "--database",
                                  database,
                                  "--min-hit-interval-ms",
                                  "0",
                                  "--min-run-interval-ms",
                                  "0",
                                  "--account-rate",
                                  "0",
                                  "--threads",
                                  std::to_string(options.threads),
                                  "--db-connections",
                                  std::to_string(options.dbConnections)};
    // Extra arguments come last, after the defaults.
    args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
    std::vector<char*> argv;
    // argv borrows the strings in args, so args must not change from here until the spawn.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in this order: the pipe's write end becomes stdout, then both
    // original descriptors are closed. Stderr goes to a file, which ErrorOutput() can read at any
    // time.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    auto env = ServerEnvironment();
    int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or read() would never report end of file when the child
    // exits.
    close(out[1]);
    stdout_ = out[0];
    // posix_spawn returns its error code directly. After a failure pid_ may hold anything, so it
    // is reset before a later kill() could use it.
    if (rc != 0) {
        pid_ = -1;
        startError_ = "cannot start " + binary;
    }
}

bool ServerProcess::WaitUntilListening() {
    // Does nothing after a success or a recorded error, so calling it again is harmless.
    if (pid_ > 0 && port_ == 0 && startError_.empty()) AwaitListening();
    return Running();
}

void ServerProcess::AwaitListening() {
    static const std::regex listening(R"(listening on https://127\.0\.0\.1:(\d+) \(certificate (.+)\))");
    std::string pending;
    for (int round = 0; round < START_ROUNDS; ++round) {
        pollfd ready{stdout_, POLLIN, 0};
        int polled = poll(&ready, 1, POLL_MS);
        if (polled < 0 && errno != EINTR) break;
        // A timeout or an interrupted poll uses up a round, which keeps the whole wait bounded.
        if (polled <= 0) continue;
        char chunk[512];
        ssize_t got = read(stdout_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        // End of file means that the child closed its stdout. If it cannot be collected yet, pid_
        // stays set and Stop() or the destructor does it.
        if (got <= 0) {
            int status = 0;
            Reap(status);
            startError_ = "kovalt-server exited at start: " + ErrorOutput();
            return;
        }
        // A read may end in the middle of a line, so the unfinished rest stays in pending until
        // its newline arrives.
        pending.append(chunk, static_cast<std::size_t>(got));
        // The line that names the port may follow the one about a new certificate.
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            std::smatch match;
            if (std::regex_search(line, match, listening)) {
                port_ = std::stoi(match[1]);
                certificate_ = match[2];
                return;
            }
        }
    }
    startError_ = "kovalt-server did not say where it listens";
}

std::string ServerProcess::Root() const { return "https://127.0.0.1:" + std::to_string(port_); }

bool ServerProcess::Reap(int& status) {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    // Once collected, the id may be given to another process, so it must not be signalled again.
    pid_ = -1;
    return true;
}

int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int round = 0; round < STOP_ROUNDS; ++round) {
        if (Reap(status)) {
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            // Death by a signal is told apart from an exit code in the shell's way: SIGTERM, 15,
            // gives 143.
            return 128 + WTERMSIG(status);
        }
        // With no descriptors, poll is just a sleep of POLL_MS.
        poll(nullptr, 0, POLL_MS);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return -2;
}

std::string ServerProcess::ErrorOutput() const {
    std::ifstream in(dataDir_ / "stderr");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace kovalt::testing
