#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

// The game's diagnostic log: three levels to the platform's log (stderr), and a
// bounded copy of the recent lines that tests and the automation driver read.
// Nothing goes to a log file of the game's own.
namespace kovalt::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level = Level::Info;
    std::string text;

    bool operator==(const Line&) const = default;
};

// The oldest lines drop out once this many are kept.
inline constexpr std::size_t RECENT_LINES_CAPACITY = 256;

void Write(Level level, std::string_view text);

// Plain text is logged as it is; braces in it are not format fields.
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Oldest first.
std::vector<Line> RecentLines();
void ClearRecentLines();

}  // namespace kovalt::log
