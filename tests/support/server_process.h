#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// kovalt-server as a child process, started the way an operator starts it:
// its own data directory (by default a temporary one with a throwaway SQLite
// database and the self-signed certificate made on first start), a free
// loopback port, and no limit on how fast career hits or new accounts may
// come, so a test can play as fast as it sends.
namespace kovalt::testing {

struct ServerOptions {
    // Empty: a SQLite database in the data directory.
    std::string databaseUrl;
    // Empty: a fresh temporary directory, removed with the process.
    std::filesystem::path dataDir;
    int threads = 4;
    int dbConnections = 2;
    std::vector<std::string> extraArgs;
    // False: the constructor only starts the process (so several can start
    // at once), and WaitUntilListening() waits for it.
    bool waitForListening = true;
};

class ServerProcess {
public:
    explicit ServerProcess(const std::string& binary, ServerOptions options = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // True once the server has said where it listens; otherwise StartError()
    // says why not.
    bool Running() const { return pid_ > 0 && port_ > 0; }
    const std::string& StartError() const { return startError_; }

    // Waits (bounded) for the line that says where it listens; returns Running().
    bool WaitUntilListening();

    // "https://127.0.0.1:<port>", which the certificate names.
    std::string Root() const;
    int Port() const { return port_; }
    const std::string& Certificate() const { return certificate_; }

    // SIGTERM, then a bounded wait: the exit code (0 for a clean stop), a
    // negative value for no child or one that did not stop in time (killed).
    int Stop();

    // What the server wrote to stderr, for failure messages.
    std::string ErrorOutput() const;

private:
    void Spawn(const std::string& binary, const ServerOptions& options);
    void AwaitListening();
    // Collects the child if it has exited; returns whether it has.
    bool Reap(int& status);

    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    pid_t pid_ = -1;
    int stdout_ = -1;
    int port_ = 0;
    std::string certificate_;
    std::string startError_;
};

}  // namespace kovalt::testing
