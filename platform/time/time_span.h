#pragma once

#include <chrono>

// Parts of a span as a countdown shows them. Both truncate toward zero, so a
// span 29 hours in the past is -1 day and -5 hours.
namespace kovalt {

template <typename Rep, typename Period>
constexpr int WholeDays(std::chrono::duration<Rep, Period> span) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(span).count());
}

// 0 to 23 for a span ahead, 0 to -23 for one behind.
template <typename Rep, typename Period>
constexpr int HoursPart(std::chrono::duration<Rep, Period> span) {
    auto hours =
        std::chrono::duration_cast<std::chrono::hours>(span - std::chrono::duration_cast<std::chrono::days>(span));
    return static_cast<int>(hours.count());
}

}  // namespace kovalt
