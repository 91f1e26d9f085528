#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// Conversions between absolute instants and the calendar of the device's time
// zone (TZ, as the C library reads it).
namespace kovalt {

using TimePoint = std::chrono::system_clock::time_point;
using LocalTimePoint = std::chrono::local_time<std::chrono::system_clock::duration>;

LocalTimePoint ToLocalTime(TimePoint instant);

// The first instant of that day in the local zone; none for a date that does
// not exist or cannot be represented.
std::optional<TimePoint> LocalMidnight(std::chrono::year_month_day date);

// "9/24/2020": month and day of one or two digits, a four-digit year, no other
// characters but surrounding spaces. Gives that date's local midnight.
std::optional<TimePoint> ParseMonthDayYear(std::string_view text);

}  // namespace kovalt
