#pragma once
// The time now in UTC, from one clock that every "Today" and "now" reads: the system's, or
// a fixed one that tests and scripts set instead. Dates are the proleptic Gregorian calendar.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace runtime {

struct UtcDate {
    std::int32_t year = 1970;
    std::int32_t month = 1;  // 1 to 12
    std::int32_t day = 1;    // 1 to 31
};

// Seconds since 1970-01-01 00:00 UTC.
using UtcClock = std::function<std::int64_t()>;

std::int64_t UtcSecondsNow();
// The clock read from now on; an empty one is the system's again.
void SetUtcClock(UtcClock clock);

// The UTC calendar date of a moment (seconds since 1970-01-01 00:00 UTC).
UtcDate UtcDateOf(std::int64_t seconds);
inline UtcDate TodayUtc()
{
    return UtcDateOf(UtcSecondsNow());
}

// How long until the next minute begins by the clock, in milliseconds: when an open picture
// that tells the time now is made again.
inline int MillisecondsToNextMinute()
{
    const std::int64_t seconds = UtcSecondsNow();
    return static_cast<int>(60 - (seconds % 60 + 60) % 60) * 1000;
}

// TIRVANE_NOW, where the environment sets it to a UTC time ("2027-01-02T22:14Z"), becomes
// the clock from now on: for scripts that plan ahead and for tests of whole programs.
// Invalid: it is set to no such time, and the clock stays the system's.
enum class EnvironmentClock { NotSet, Fixed, Invalid };
inline constexpr const char* kClockVariable = "TIRVANE_NOW";
EnvironmentClock UseEnvironmentClock();

// The moment a date begins (its 0000 UTC), or none when it is no real date.
std::optional<std::int64_t> StartOfDate(const UtcDate& date);

// "2027-01-02T22:14Z", "2027-01-02T22:14:05Z" or "2027-01-02" (midnight): the moment, or
// empty when the text is none of these or names no real date and time.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

}  // namespace runtime
