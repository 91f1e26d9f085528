/*
 * Sends each log line to two places, coloured stderr and a sink that keeps recent lines in memory.
 * One backend, made at the first use, serves writing, reading back and clearing.
 */
#include "platform/log/log.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/log/recent_lines_sink.h"

namespace kovalt::log {

namespace {

// The recent sink is held here as well as by the logger, so its lines can be read back directly.
struct Backend {
    std::shared_ptr<RecentLinesSink> recent = std::make_shared<RecentLinesSink>(RECENT_LINES_CAPACITY);
    std::shared_ptr<spdlog::logger> logger;

    Backend() {
        auto stderrSink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        stderrSink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%^%l%$] %v");
        // Not registered with spdlog's global registry: other code may name its loggers freely.
        logger = std::make_shared<spdlog::logger>("kovalt", spdlog::sinks_init_list{stderrSink, recent});
        logger->set_level(spdlog::level::info);
        // Warnings and errors are flushed at once, so they are not left in a buffer if the program
        // dies.
        logger->flush_on(spdlog::level::warn);
    }
};

Backend& TheBackend() {
    // Never destroyed: destructors of other statics may still log at exit.
    static Backend* backend = new Backend;
    return *backend;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is logged as an error rather than lost.
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view text) {
    // The text goes in as a plain view, not as a format string, so braces in it are printed as
    // they are.
    TheBackend().logger->log(ToSpdlog(level), spdlog::string_view_t(text.data(), text.size()));
}

std::vector<Line> RecentLines() { return TheBackend().recent->Lines(); }

void ClearRecentLines() { TheBackend().recent->Clear(); }

}  // namespace kovalt::log
