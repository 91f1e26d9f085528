#pragma once

#include "server/http/metrics.h"
#include "server/http/rate_limiter.h"
#include "server/http/router.h"

#include <memory>
#include <string>

namespace kovalt::server {

struct HttpsOptions {
    std::string certificateFile;
    std::string keyFile;
    std::size_t threads = 64;
    std::size_t maxBodyBytes = 16 * 1024;
    bool logRequests = true;
    double rateLimitPerSecond = 0;
    double rateLimitBurst = 100;
};

// The HTTPS listener: POSTs go to the router, GET /health and GET /metrics are answered here.
// stop() closes the listening socket, lets requests in flight finish, and run() then returns.
class HttpsServer {
public:
    HttpsServer(const Router& router, HttpsOptions options);
    ~HttpsServer();

    // Binds the address; port 0 picks a free port. Returns the bound port.
    int bind(const std::string& host, int port);
    void run();
    void stop();
    bool running() const;
    const Metrics& metrics() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kovalt::server
