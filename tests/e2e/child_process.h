#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace kovalt::e2e {

// A program started with its standard input and output on pipes; standard
// error goes to a file of the test's, so the program's log stays readable.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> args, const std::string& stderrFile) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (rc != 0) {
            pid_ = -1;
            close(in[1]);
            close(out[0]);
            return;
        }
        input_ = fdopen(in[1], "w");
        output_ = fdopen(out[0], "r");
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        CloseInput();
        if (pid_ > 0 && !exitCode_) {
            kill(pid_, SIGTERM);
            Wait();
        }
        if (output_) std::fclose(output_);
    }

    bool Started() const { return pid_ > 0 && input_ && output_; }
    pid_t Pid() const { return pid_; }

    bool WriteLine(const std::string& line) {
        if (!input_) return false;
        return std::fputs((line + "\n").c_str(), input_) >= 0 && std::fflush(input_) == 0;
    }
    // None at the end of the output.
    std::optional<std::string> ReadLine() {
        if (!output_) return std::nullopt;
        std::string line;
        int c;
        while ((c = std::fgetc(output_)) != EOF) {
            if (c == '\n') return line;
            line.push_back(static_cast<char>(c));
        }
        if (line.empty()) return std::nullopt;
        return line;
    }
    void CloseInput() {
        if (input_) std::fclose(input_);
        input_ = nullptr;
    }
    // The exit code (128 + signal when killed). A program that has not ended
    // after a minute is killed, so a stuck one fails its test instead of
    // hanging the suite.
    int Wait() {
        if (exitCode_) return *exitCode_;
        if (pid_ <= 0) return -1;
        int status = 0;
        pid_t reaped = 0;
        for (int round = 0; round < 6000 && reaped == 0; ++round) {
            reaped = waitpid(pid_, &status, WNOHANG);
            if (reaped == 0) usleep(10000);
        }
        if (reaped == 0) {
            kill(pid_, SIGKILL);
            reaped = waitpid(pid_, &status, 0);
        }
        if (reaped != pid_) return -1;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return *exitCode_;
    }

private:
    pid_t pid_ = -1;
    FILE* input_ = nullptr;
    FILE* output_ = nullptr;
    std::optional<int> exitCode_;
};

}  // namespace kovalt::e2e
