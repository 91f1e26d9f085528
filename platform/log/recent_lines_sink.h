#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "platform/log/log.h"

namespace kovalt::log {

// Keeps the last few messages (text without the decoration of the stderr sink)
// with their level, so what was logged can be read back in-process.
class RecentLinesSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit RecentLinesSink(std::size_t capacity);

    std::vector<Line> Lines();
    void Clear();

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}

private:
    std::size_t capacity;
    std::deque<Line> lines;
};

}  // namespace kovalt::log
