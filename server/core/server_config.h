#pragma once

#include "server/core/service_settings.h"
#include "server/http/http_limits.h"
#include "server/storage/sqlite_database.h"

#include <optional>
#include <string>
#include <vector>

namespace kovalt::server {

// Everything an operator sets, by flag or environment variable.
struct ServerConfig {
    std::string listenHost = "127.0.0.1";
    int listenPort = 8443;
    std::string dataDir;      // default: $XDG_DATA_HOME/kovalt-server or ~/.local/share/kovalt-server
    std::string databaseUrl;  // default: sqlite:<data dir>/kovalt.db
    std::string certificateFile;
    std::string keyFile;
    std::size_t ioThreads = 0;  // 0: one per core
    std::size_t threads = 64;   // handler threads
    std::size_t queueLimit = 4096;
    HttpLimits limits;
    // Empty: no metrics port. Metrics are never served on the game's port.
    std::string metricsHost;
    int metricsPort = -1;
    std::vector<std::string> trustedProxies;
    bool reusePort = false;
    std::size_t databaseConnections = 0;  // 0: databasePoolSize() chooses
    SqliteSync sqliteSync = SqliteSync::Full;
    bool logRequests = true;
    double rateLimitPerSecond = 0;
    double rateLimitBurst = 100;
    ServiceSettings settings;
};

struct ConfigResult {
    std::optional<ServerConfig> config;  // absent when the program should exit with exitCode
    int exitCode = 0;
};

ConfigResult parseServerConfig(int argc, char** argv);

// The database connections of a process: as configured, or by default enough that no handler thread
// waits for one, up to four per core for PostgreSQL (its backends do the work) and 16 for SQLite (its
// reads are short and its writes go to one thread anyway).
std::size_t databasePoolSize(const ServerConfig& config);

// Parses "host:port" or "[v6]:port" (port 0 to 65535).
std::optional<std::pair<std::string, int>> parseHostPort(const std::string& text);

// Parses "YYYY-MM-DD" as midnight UTC, in milliseconds since the epoch.
std::optional<std::int64_t> parseDateUtc(const std::string& text);

}  // namespace kovalt::server
