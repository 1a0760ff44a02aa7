#pragma once
// A run's openings as a calendar (RFC 5545), for a phone's or desktop's calendar to show and
// remind of: one event for each stretch both stations are dark and each grey-line window,
// day by day, in UTC. Each event's UID is made of the station pair, the day, the kind and
// its place among that day's events of the kind, so importing a later run of the same
// stations replaces the events of the days they share instead of doubling them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sun_table.h"
#include "twilight.h"

namespace sunrise {

// Minutes before each event its reminder goes off.
inline constexpr int CalendarReminderMinutes = 10;

struct CalendarRun {
    const SunTableInput& input;
    const std::vector<SunRow>& rows;
    const std::vector<RowTwilight>& twilight;
    std::array<std::string, 2> locators;  // as each station was given, or empty
    std::int64_t stamp = 0;                // when the file is made: seconds since 1970 UTC
};

// The calendar file, lines ending in CRLF and folded at 75 octets. Rows whose date is not
// on the civil calendar (the model's February 29 of 1900) have no events.
std::string RunCalendar(const CalendarRun& run);

}  // namespace sunrise
