#pragma once

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"

namespace kovalt::e2e {

// kovalt under its automation driver, as a script plays it. Every step waits
// a few frames after it, as a player's hand would.
class DrivenGame {
public:
    DrivenGame(std::vector<std::string> args, const std::string& logFile) : process_(std::move(args), logFile) {}

    bool Started() const { return process_.Started(); }
    pid_t Pid() const { return process_.Pid(); }

    nlohmann::json Send(const std::string& command) {
        if (!process_.WriteLine(command)) return {{"ok", false}, {"error", "the game is gone"}};
        auto line = process_.ReadLine();
        if (!line) return {{"ok", false}, {"error", "the game closed its output"}};
        auto answer = nlohmann::json::parse(*line, nullptr, false);
        if (answer.is_discarded()) return {{"ok", false}, {"error", "not JSON: " + *line}};
        return answer;
    }
    // A command that must work.
    nlohmann::json Do(const std::string& command) {
        auto answer = Send(command);
        EXPECT_EQ(answer.value("ok", false), true) << command << " -> " << answer.dump();
        return answer;
    }
    void Frames(int n) { Do("frames " + std::to_string(n)); }
    void Tap(const std::string& path) {
        Do("tap " + path);
        Frames(3);
    }

    // The shown objects at and below a path, by path.
    std::map<std::string, nlohmann::json> Shown(const std::string& path) {
        std::map<std::string, nlohmann::json> byPath;
        auto answer = Send("dump " + path);
        for (auto& object : answer.value("objects", nlohmann::json::array())) byPath[object["path"]] = object;
        return byPath;
    }
    bool IsShown(const std::string& path) { return Shown(path).count(path) > 0; }
    // The text an object shows; empty when it is not shown or shows none.
    std::string Text(const std::string& path) {
        auto shown = Shown(path);
        auto it = shown.find(path);
        return it == shown.end() ? std::string{} : it->second.value("text", "");
    }
    // Frames until the object is shown; false when it never is within the budget.
    bool Until(const std::string& path, int frames = 3000, int step = 5) {
        for (int run = 0; run < frames; run += step) {
            if (IsShown(path)) return true;
            Frames(step);
        }
        return IsShown(path);
    }

    // Frames until the object is no longer shown (a reply from the server
    // takes real time, however few frames pass); false when it stays.
    bool UntilHidden(const std::string& path, int frames = 3000, int step = 5) {
        for (int run = 0; run < frames; run += step) {
            if (!IsShown(path)) return true;
            Frames(step);
        }
        return !IsShown(path);
    }

    int Quit() {
        Send("quit");
        process_.CloseInput();
        return process_.Wait();
    }

private:
    ChildProcess process_;
};

}  // namespace kovalt::e2e
