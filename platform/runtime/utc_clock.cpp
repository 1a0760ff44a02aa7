#include "utc_clock.h"

#include <chrono>
#include <cstdlib>
#include <utility>

namespace runtime {

namespace {

UtcClock& Clock()
{
    static UtcClock clock;
    return clock;
}

// Days since 1970-01-01 of a date, and back (the civil calendar's arithmetic on 400-year
// eras, exact for every 32-bit year).
std::int64_t DaysOf(std::int64_t year, std::int64_t month, std::int64_t day)
{
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool IsLeap(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(std::int64_t year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// `count` digits at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::int64_t UtcSecondsNow()
{
    if (Clock())
        return Clock()();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SetUtcClock(UtcClock clock)
{
    Clock() = std::move(clock);
}

UtcDate UtcDateOf(std::int64_t seconds)
{
    const std::int64_t days = (seconds >= 0 ? seconds : seconds - 86399) / 86400 + 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
}

EnvironmentClock UseEnvironmentClock()
{
    const char* text = std::getenv(kClockVariable);
    if (!text)
        return EnvironmentClock::NotSet;
    const auto moment = ParseUtcTime(text);
    if (!moment)
        return EnvironmentClock::Invalid;
    SetUtcClock([seconds = *moment] { return seconds; });
    return EnvironmentClock::Fixed;
}

std::optional<std::int64_t> StartOfDate(const UtcDate& date)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return DaysOf(date.year, date.month, date.day) * 86400;
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text)
{
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        day > DaysInMonth(year, month))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (text.size() > 10) {
        const bool withSeconds = text.size() == 20;
        if ((text.size() != 17 && !withSeconds) || text[10] != 'T' || text[13] != ':' || text.back() != 'Z' ||
            (withSeconds && text[16] != ':'))
            return std::nullopt;
        hour = Digits(text, 11, 2);
        minute = Digits(text, 14, 2);
        second = withSeconds ? Digits(text, 17, 2) : 0;
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
            return std::nullopt;
    }
    return DaysOf(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

}  // namespace runtime
