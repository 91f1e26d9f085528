/*
 * Turns each spdlog message into a Line and keeps it in a bounded queue that callers copy out or
 * empty. Writers and readers share the base sink's mutex, so a reader on another thread gets whole
 * lines.
 */
#include "platform/log/recent_lines_sink.h"

#include <string>

namespace kovalt::log {

namespace {

// spdlog's levels are ordered, so critical counts as an error, while trace and debug end up as
// Info.
Level FromSpdlog(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err) {
        return Level::Error;
    }
    if (level == spdlog::level::warn) {
        return Level::Warning;
    }
    return Level::Info;
}

}  // namespace

RecentLinesSink::RecentLinesSink(std::size_t capacity) : capacity(capacity) {}

std::vector<Line> RecentLinesSink::Lines() {
    std::lock_guard lock(mutex_);
    return {lines.begin(), lines.end()};
}

void RecentLinesSink::Clear() {
    std::lock_guard lock(mutex_);
    lines.clear();
}

// base_sink::log already holds mutex_ when it calls this, so it must not be locked here again.
void RecentLinesSink::sink_it_(const spdlog::details::log_msg& message) {
    if (capacity == 0) {
        return;
    }
    if (lines.size() == capacity) {
        lines.pop_front();
    }
    lines.push_back({FromSpdlog(message.level), std::string(message.payload.data(), message.payload.size())});
}

}  // namespace kovalt::log
