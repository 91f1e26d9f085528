/*
 * Takes a request through the rate limit, the health check, the method check and the router, in
 * that order, then counts and logs the reply. needsHandler() tells beforehand whether answer() may
 * have to wait, and count() records replies made without answer(). Metric slots rest on the order
 * of meteredPaths(), so routes must be in the router before that list is built.
 */
#include "server/http/request_dispatcher.h"

#include <spdlog/spdlog.h>

#include <chrono>

namespace kovalt::server {

namespace {

std::int64_t wallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// With 10 routes, /health gets slot 10 and /metrics 11, and Metrics appends "unknown" as 12.
// metricsIndex() relies on exactly this order.
std::vector<std::string> meteredPaths(const Router& router) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < router.size(); ++i) paths.push_back(router.pathAt(i));
    paths.push_back("/health");
    paths.push_back("/metrics");
    return paths;
}

RequestDispatcher::RequestDispatcher(const Router& router, Metrics& metrics, double rateLimitPerSecond,
                                     double rateLimitBurst, bool logRequests, bool quickReadsInline)
    : router_(router),
      metrics_(metrics),
      limiter_(rateLimitPerSecond, rateLimitBurst),
      logRequests_(logRequests),
      quickReadsInline_(quickReadsInline) {}

std::size_t RequestDispatcher::metricsIndex(const std::string& path) const {
    if (path == "/health") return router_.size();
    std::size_t index = router_.indexOf(path);
    return index == router_.size() ? router_.size() + 2 : index;  // past the end: counted as "unknown"
}

Reply RequestDispatcher::answer(const IncomingRequest& request) {
    // A default time_point means the arrival time was not set.
    auto started = request.received == std::chrono::steady_clock::time_point{} ? std::chrono::steady_clock::now()
                                                                               : request.received;
    Reply reply;
    // The limit comes first, so it covers /health and unknown paths too. A refused request is
    // still counted and logged below.
    if (!limiter_.allow(request.clientAddress, wallMs()))
        reply = Reply::withStatus(429, "too many requests");
    else if (request.path == "/health")
        reply = Reply::text("ok");
    else if (!request.post)
        reply = Reply::withStatus(router_.knows(request.path) ? 405 : 404, "use POST");
    else
        reply = router_.dispatch(request.path, request.body, request.clientAddress);
    // Taken once the reply is built, so the time to send it is not included.
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    metrics_.record(metricsIndex(request.path), reply.status, micros);
    if (logRequests_)
        spdlog::info("{} {} {} {:.3f}ms", request.post ? "POST" : "GET", request.path, reply.status,
                     static_cast<double>(micros) / 1000.0);
    return reply;
}

bool RequestDispatcher::needsHandler(const IncomingRequest& request) const {
    // Mirrors the cases answer() settles without the router; change the two together.
    if (!request.post || request.path == "/health") return false;
    auto work = router_.workOf(request.path);  // one lookup: known, and how it may run
    // An unknown path has no work value and gives false: its 404 needs no handler thread.
    return work && !(quickReadsInline_ && *work == RouteWork::QuickRead);
}

void RequestDispatcher::count(const std::string& path, int status, std::int64_t microseconds) {
    metrics_.record(metricsIndex(path), status, microseconds);
    if (logRequests_)
        spdlog::info("{} {} {:.3f}ms (not dispatched)", path, status, static_cast<double>(microseconds) / 1000.0);
}

}  // namespace kovalt::server
