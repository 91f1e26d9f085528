/*
 * Launches the server as a child process and reads its output in the constructor until the line
 * that gives the port and certificate path, which Running() and Root() then rest on.
 */
#pragma once

#include <filesystem>
#include <regex>
#include <string>

#include "tests/e2e/child_process.h"

namespace kovalt::e2e {

// kovalt-server on a free loopback port with a throwaway SQLite database and
// its own self-signed certificate (for "localhost").
class RunningServer {
public:
    explicit RunningServer(const std::filesystem::path& dataDir)
        : process_({KOVALT_SERVER_BINARY, "--listen", "127.0.0.1:0", "--data-dir", dataDir.string(), "--quiet"},
                   (dataDir.parent_path() / "server.log").string()) {
        std::regex listening(R"(listening on https://[^:]+:(\d+) \(certificate (.+)\))");
        // If the output ends before that line comes, port stays 0 and Running() is false, so
        // callers check it before using Root().
        while (auto line = process_.ReadLine()) {
            std::smatch m;
            if (std::regex_search(*line, m, listening)) {
                port = std::stoi(m[1]);
                certificate = m[2];
                break;
            }
        }
    }

    bool Running() const { return port > 0; }
    std::string Root() const { return "https://localhost:" + std::to_string(port); }

    int port = 0;
    std::string certificate;

private:
    ChildProcess process_;
};

}  // namespace kovalt::e2e
