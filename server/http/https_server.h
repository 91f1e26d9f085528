#pragma once

#include "server/http/http_limits.h"
#include "server/http/metrics.h"
#include "server/http/router.h"

#include <memory>
#include <string>
#include <vector>

namespace kovalt::server {

struct HttpsOptions {
    std::string certificateFile;
    std::string keyFile;
    std::size_t ioThreads = 0;      // 0: one per core
    std::size_t threads = 64;       // handler threads
    std::size_t queueLimit = 4096;  // requests waiting for a handler thread; 503 above it
    HttpLimits limits;
    bool logRequests = true;
    double rateLimitPerSecond = 0;
    double rateLimitBurst = 100;
    std::vector<std::string> trustedProxies;
    bool reusePort = false;
    bool quickReadsInline = false;  // answer RouteWork::QuickRead routes on the I/O threads (SQLite)
};

// The game's HTTPS port (POSTs to the router, GET /health) and, when bound, a plain HTTP port of its
// own for GET /metrics. stop() stops accepting, closes idle connections, lets requests under way
// finish, and run() then returns.
class HttpsServer {
public:
    HttpsServer(const Router& router, HttpsOptions options);
    ~HttpsServer();

    // Binds the address; port 0 picks a free port. Returns the bound port.
    int bind(const std::string& host, int port);
    int bindMetrics(const std::string& host, int port);
    void run();
    void stop();
    bool running() const;
    const Metrics& metrics() const;
    Metrics& metrics();
    std::size_t queuedRequests() const;
    std::size_t openConnections() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kovalt::server
