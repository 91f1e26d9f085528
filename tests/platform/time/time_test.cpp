/*
 * Checks turning month/day/year text into the instant of local midnight, reading clocks in UTC and
 * local time, and splitting a span into whole days and leftover hours. Tests that depend on the
 * zone set the process-wide TZ variable before they parse or read, and their fixture puts the old
 * value back. Apart from the system clock test, the instants are fixed values.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/time/calendar.h"
#include "platform/time/settable_clock.h"
#include "platform/time/system_clock.h"
#include "platform/time/time_span.h"

namespace kovalt {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TimePoint Utc(year_month_day date, hours hour = 0h, minutes minute = 0min) { return sys_days(date) + hour + minute; }

// Runs a test in a given time zone and restores the previous one afterwards.
class ZonedTest : public ::testing::Test {
protected:
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library keeps its own zone state, which tzset refreshes from TZ.
        tzset();
    }

    void TearDown() override {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            // An empty TZ is not the same as none, so a variable that was absent before is
            // removed.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Read while the fixture is constructed, before a test body can call UseZone, and copied
    // because a later setenv may invalidate the pointer from getenv.
    std::optional<std::string> previous =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

using MonthDayYearTest = ZonedTest;

TEST_F(MonthDayYearTest, GivesLocalMidnightAsAnInstant) {
    struct Case {
        const char* zone;
        const char* text;
        TimePoint expected;
    };
    // POSIX zone strings count hours west of Greenwich as positive: EST5 is UTC-5 and ACST-9:30 is
    // UTC+9:30, where midnight on 1 January is 14:30 UTC on 31 December.
    const Case cases[] = {
        // New York keeps summer time in September (UTC-4), not in December (UTC-5).
        {"EST5EDT,M3.2.0,M11.1.0", "9/24/2020", Utc(2020y / 9 / 24, 4h)},
        {"EST5EDT,M3.2.0,M11.1.0", "12/01/2020", Utc(2020y / 12 / 1, 5h)},
        // East of Greenwich local midnight falls on the previous day in UTC.
        {"ACST-9:30", "1/1/2021", Utc(2020y / 12 / 31, 14h, 30min)},
        {"UTC0", " 2/29/2024 ", Utc(2024y / 2 / 29)},
    };
    for (const auto& c : cases) {
        UseZone(c.zone);
        EXPECT_EQ(ParseMonthDayYear(c.text), c.expected) << c.zone << " " << c.text;
    }
}

TEST_F(MonthDayYearTest, RejectsTextThatIsNotADate) {
    UseZone("UTC0");
    // Form and calendar both count: 24/9/2020 names a month 24 and 2/29/2023 lies in a common
    // year, while a plus sign, a two-digit year or trailing text fails on form.
    for (const char* text : {"", "9/24", "9-24-2020", "24/9/2020", "2/30/2021", "2/29/2023", "0/1/2020", "9/24/20",
                             "9/24/2020x", "9/24/2020 12:00", "+9/24/2020", "a/b/c", "123/1/2020", "9//2020"}) {
        EXPECT_EQ(ParseMonthDayYear(text), std::nullopt) << '"' << text << '"';
    }
}

TEST_F(MonthDayYearTest, CountdownToAPastEndDateIsNegative) {
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    SettableClock clock(Utc(2020y / 9 / 25, 9h));  // 05:00 local on the day after the end

    // The end is 04:00 UTC on the 24th and the clock reads 09:00 UTC on the 25th, so the span is
    // -29 hours: -1 day and -5 hours.
    auto remaining = *ParseMonthDayYear("9/24/2020") - clock.UtcNow();

    EXPECT_EQ(WholeDays(remaining), -1);
    EXPECT_EQ(HoursPart(remaining), -5);
}

using LocalTimeTest = ZonedTest;

TEST_F(LocalTimeTest, LocalNowIsTheUtcInstantShiftedByTheZoneOffset) {
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    SettableClock clock(Utc(2020y / 7 / 1, 2h, 15min));

    EXPECT_EQ(clock.LocalNow(), local_days(2020y / 6 / 30) + 22h + 15min);

    // 180 days on it is 02:15 UTC on 28 December. Standard time now applies, so the offset is -5
    // hours instead of -4, giving 21:15 on the 27th.
    clock.Advance(days(180));
    EXPECT_EQ(clock.LocalNow(), local_days(2020y / 12 / 27) + 21h + 15min);
}

TEST(SystemClockTest, ReadsTheSystemTime) {
    auto before = system_clock::now();
    auto now = SystemClock().UtcNow();
    auto after = system_clock::now();

    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(TimeSpanTest, WholeDaysAndHoursTruncateTowardZero) {
    struct Case {
        system_clock::duration span;
        int days;
        int hours;
    };
    // Both parts round toward zero and take the sign of the span: -30 minutes gives 0 and 0, where
    // rounding down would give -1 day and 23 hours.
    const Case cases[] = {
        {0s, 0, 0},     {days(1) + 5h + 59min, 1, 5}, {23h + 59min + 59s, 0, 23},          {days(40), 40, 0},
        {-30min, 0, 0}, {-(days(1) + 5h), -1, -5},    {-(days(2) + 23h + 59min), -2, -23},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeDays(c.span), c.days) << duration_cast<minutes>(c.span).count() << " min";
        EXPECT_EQ(HoursPart(c.span), c.hours) << duration_cast<minutes>(c.span).count() << " min";
    }
}

}  // namespace
}  // namespace kovalt
