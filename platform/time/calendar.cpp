/*
 * Converts between clock instants and the calendar of the device's zone. ToLocalTime adds the
 * zone's offset, LocalMidnight goes the other way through mktime, and ParseMonthDayYear eats its
 * text from the front, piece by piece, then leaves the check that the date exists to
 * LocalMidnight.
 */
#include "platform/time/calendar.h"

#include <charconv>
#include <ctime>

namespace kovalt {

namespace {

// The result is a view into the caller's text, empty when there is nothing but spaces and tabs.
std::string_view Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Reads a run of minDigits..maxDigits decimal digits from the front of text.
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    // The whole run is counted first, so a month of "123" is refused instead of being read as 12
    // with a 3 left over.
    if (digits < minDigits || digits > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return value;
}

bool TakeSeparator(std::string_view& text) {
    if (text.empty() || text.front() != '/') {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

LocalTimePoint ToLocalTime(TimePoint instant) {
    // Rounding down keeps instants before 1970 in their own second: -0.5 s becomes -1, not 0.
    auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
    std::time_t asTimeT = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    if (localtime_r(&asTimeT, &local) == nullptr) {
        return LocalTimePoint(instant.time_since_epoch());
    }
    // The offset goes onto the full instant, not the floored one, so fractions of a second
    // survive.
    return LocalTimePoint(instant.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

std::optional<TimePoint> LocalMidnight(std::chrono::year_month_day date) {
    if (!date.ok()) {
        return std::nullopt;
    }
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 9/24/2020 becomes 120, 8, 24.
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_isdst = -1;  // let the zone's rules say whether summer time applies
    std::time_t instant = std::mktime(&local);
    if (instant == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    // A far year (a date typed or sent as 06/24/4808) is past what the clock's nanoseconds can hold.
    constexpr auto reach = std::chrono::duration_cast<std::chrono::seconds>(TimePoint::duration::max()).count();
    if (instant > reach || instant < -reach) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(instant);
}

std::optional<TimePoint> ParseMonthDayYear(std::string_view text) {
    text = Trim(text);
    auto month = TakeNumber(text, 1, 2);
    if (!month || !TakeSeparator(text)) {
        return std::nullopt;
    }
    auto day = TakeNumber(text, 1, 2);
    if (!day || !TakeSeparator(text)) {
        return std::nullopt;
    }
    auto year = TakeNumber(text, 4, 4);
    if (!year || !text.empty()) {
        return std::nullopt;
    }
    return LocalMidnight(std::chrono::year(*year) / std::chrono::month(static_cast<unsigned>(*month)) /
                         std::chrono::day(static_cast<unsigned>(*day)));
}

}  // namespace kovalt
