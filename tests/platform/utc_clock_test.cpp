#include "platform/runtime/utc_clock.h"

#include <gtest/gtest.h>

namespace {

using runtime::ParseUtcTime;
using runtime::UtcDateOf;

TEST(UtcClock, DatesOfMoments)
{
    const struct {
        const char* why;
        std::int64_t seconds;
        std::int32_t year, month, day;
    } cases[] = {
        {"the epoch", 0, 1970, 1, 1},
        {"the last second before it", -1, 1969, 12, 31},
        {"a leap day of a year divisible by 400", 951782400, 2000, 2, 29},
        {"the day after February of a century that is no leap year", 4107542400, 2100, 3, 1},
        {"late in the UTC day", 1798928040, 2027, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const runtime::UtcDate date = UtcDateOf(c.seconds);
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
    }
}

TEST(UtcClock, TimesAsWritten)
{
    EXPECT_EQ(ParseUtcTime("2027-01-02T22:14Z"), 1798928040);
    EXPECT_EQ(ParseUtcTime("2027-01-02T22:14:05Z"), 1798928045);
    EXPECT_EQ(ParseUtcTime("2000-02-29"), 951782400);
    EXPECT_EQ(ParseUtcTime("1969-12-31T23:59:59Z"), -1);
    for (const char* refused : {"2100-02-29", "2027-02-30", "2027-13-01", "2027-01-02T24:00Z", "2027-01-02T22:60Z",
                                "2027-01-02T22:14", "2027-01-02 22:14Z", "27-01-02", "2027-1-2", "", "now"})
        EXPECT_FALSE(ParseUtcTime(refused)) << refused;
}

TEST(UtcClock, AFixedClockIsReadInsteadOfTheSystems)
{
    runtime::SetUtcClock([] { return std::int64_t{1798928040}; });
    EXPECT_EQ(runtime::UtcSecondsNow(), 1798928040);
    EXPECT_EQ(runtime::TodayUtc().day, 2);
    runtime::SetUtcClock({});
    EXPECT_GT(runtime::UtcSecondsNow(), 1767225600);  // the system's: after 2026-01-01
}

}  // namespace
