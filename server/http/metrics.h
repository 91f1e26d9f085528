#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kovalt::server {

// Request counts by path and status, and a latency histogram by path, in the Prometheus text format.
// Lock-free on the request path: every counter is an atomic fixed at start.
class Metrics {
public:
    explicit Metrics(std::vector<std::string> paths);

    // index is the route index; paths.size() counts unknown paths together.
    void record(std::size_t index, int status, std::int64_t microseconds);
    std::string render() const;
    // A counter kept elsewhere, read at each render. Added before the server serves.
    void addCounter(std::string name, std::string help, std::function<std::uint64_t()> read);

private:
    static constexpr std::array<int, 13> STATUSES = {200, 204, 400, 401, 402, 403, 404, 409, 413, 429, 500, 503, 0};
    static constexpr std::array<double, 12> BUCKETS = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                       0.05,   0.1,   0.25,   0.5,   1,    5};

    struct Route {
        std::array<std::atomic<std::uint64_t>, STATUSES.size()> byStatus{};
        std::array<std::atomic<std::uint64_t>, BUCKETS.size()> buckets{};
        std::atomic<std::uint64_t> count{0};
        std::atomic<std::uint64_t> sumMicroseconds{0};
    };

    struct Counter {
        std::string name;
        std::string help;
        std::function<std::uint64_t()> read;
    };

    std::vector<std::string> paths_;
    std::unique_ptr<Route[]> routes_;
    std::vector<Counter> counters_;
};

}  // namespace kovalt::server
