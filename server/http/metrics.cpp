/*
 * Counts answered requests per path in atomics and writes them out as Prometheus text. The
 * constructor fixes one Route per path plus a last one for unknown paths, so record() can run on
 * several threads without a lock. render() loads the same atomics one by one, so its text may mix
 * values from slightly different moments. The added counters sit in a plain vector with no lock,
 * so addCounter() must not overlap render().
 */
#include "server/http/metrics.h"

#include <fmt/format.h>

namespace kovalt::server {

// paths_ is declared before routes_, so its size is known here; the extra element belongs to
// "unknown", pushed in the body.
Metrics::Metrics(std::vector<std::string> paths)
    : paths_(std::move(paths)), routes_(std::make_unique<Route[]>(paths_.size() + 1)) {
    paths_.push_back("unknown");
}

void Metrics::record(std::size_t index, int status, std::int64_t microseconds) {
    // With 5 paths given, paths_ holds 6 names, so an index of 7 is cut to 5, the "unknown" slot.
    Route& route = routes_[std::min(index, paths_.size() - 1)];
    // A status missing from STATUSES, such as 405, stays in the last slot, which render() calls
    // "other".
    std::size_t slot = STATUSES.size() - 1;
    for (std::size_t i = 0; i + 1 < STATUSES.size(); ++i)
        if (STATUSES[i] == status) slot = i;
    route.byStatus[slot].fetch_add(1, std::memory_order_relaxed);
    double seconds = static_cast<double>(microseconds) / 1e6;
    // Buckets are cumulative, as the format requires: 3 ms adds to 0.005 and every larger bound. A
    // 7 s request fits none and shows up only in +Inf.
    for (std::size_t b = 0; b < BUCKETS.size(); ++b)
        if (seconds <= BUCKETS[b]) route.buckets[b].fetch_add(1, std::memory_order_relaxed);
    route.count.fetch_add(1, std::memory_order_relaxed);
    // A negative duration would wrap to a huge unsigned value, so it adds 0.
    route.sumMicroseconds.fetch_add(static_cast<std::uint64_t>(std::max<std::int64_t>(microseconds, 0)),
                                    std::memory_order_relaxed);
}

std::string Metrics::render() const {
    std::string out;
    out += "# HELP kovalt_requests_total Requests answered, by path and status.\n";
    out += "# TYPE kovalt_requests_total counter\n";
    for (std::size_t r = 0; r < paths_.size(); ++r)
        for (std::size_t s = 0; s < STATUSES.size(); ++s) {
            auto value = routes_[r].byStatus[s].load(std::memory_order_relaxed);
            if (value == 0) continue;
            std::string status = STATUSES[s] == 0 ? "other" : std::to_string(STATUSES[s]);
            out += fmt::format("kovalt_requests_total{{path=\"{}\",status=\"{}\"}} {}\n", paths_[r], status, value);
        }
    out += "# HELP kovalt_request_duration_seconds Time to answer a request, by path.\n";
    out += "# TYPE kovalt_request_duration_seconds histogram\n";
    for (std::size_t r = 0; r < paths_.size(); ++r) {
        const Route& route = routes_[r];
        // Loaded once, so the +Inf and _count lines agree.
        auto count = route.count.load(std::memory_order_relaxed);
        if (count == 0) continue;
        for (std::size_t b = 0; b < BUCKETS.size(); ++b)
            out += fmt::format("kovalt_request_duration_seconds_bucket{{path=\"{}\",le=\"{}\"}} {}\n", paths_[r],
                               BUCKETS[b], route.buckets[b].load(std::memory_order_relaxed));
        out += fmt::format("kovalt_request_duration_seconds_bucket{{path=\"{}\",le=\"+Inf\"}} {}\n", paths_[r], count);
        out += fmt::format("kovalt_request_duration_seconds_sum{{path=\"{}\"}} {}\n", paths_[r],
                           static_cast<double>(route.sumMicroseconds.load(std::memory_order_relaxed)) / 1e6);
        out += fmt::format("kovalt_request_duration_seconds_count{{path=\"{}\"}} {}\n", paths_[r], count);
    }
    for (const Counter& counter : counters_) {
        out += "# HELP " + counter.name + " " + counter.help + "\n";
        out += "# TYPE " + counter.name + " counter\n";
        out += fmt::format("{} {}\n", counter.name, counter.read());
    }
    return out;
}

void Metrics::addCounter(std::string name, std::string help, std::function<std::uint64_t()> read) {
    counters_.push_back({std::move(name), std::move(help), std::move(read)});
}

}  // namespace kovalt::server
