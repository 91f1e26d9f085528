#pragma once

#include "server/http/metrics.h"
#include "server/http/rate_limiter.h"
#include "server/http/router.h"

#include <chrono>
#include <string>

namespace kovalt::server {

// One request as the connection read it; clientAddress is the player's address (see client_address.h).
struct IncomingRequest {
    bool post = false;
    std::string path;
    std::string body;
    std::string clientAddress;
    // When its first bytes came in; the duration counted runs from here, so a wait for a handler
    // thread is part of it. Unset: from the dispatcher on.
    std::chrono::steady_clock::time_point received{};
};

// What the game's port answers: POSTs go to the router, GET /health is answered here. Counts every
// reply in the metrics and logs one line per request (the path, never the body: it holds the key).
class RequestDispatcher {
public:
    RequestDispatcher(const Router& router, Metrics& metrics, double rateLimitPerSecond, double rateLimitBurst,
                      bool logRequests, bool quickReadsInline = false);

    Reply answer(const IncomingRequest& request);
    // Whether answering may wait on the database: a POST to a route, unless quick reads are answered
    // inline and the route is one (see RouteWork). Everything else (GET /health, an unknown path, a
    // GET of a route) is answered without it.
    bool needsHandler(const IncomingRequest& request) const;
    // Counts a reply the connection gave itself (a full queue, a refused header), under the request's path.
    void count(const std::string& path, int status, std::int64_t microseconds);

private:
    std::size_t metricsIndex(const std::string& path) const;

    const Router& router_;
    Metrics& metrics_;
    RateLimiter limiter_;
    bool logRequests_;
    bool quickReadsInline_;
};

// The routes the metrics count: the router's, then /health and /metrics.
std::vector<std::string> meteredPaths(const Router& router);

}  // namespace kovalt::server
