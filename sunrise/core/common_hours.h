#pragma once
// What the two stations share, day by day, from a run's rows: the stretches of the UTC day
// when the sun is up at A, at B, at both or at neither, the grey-line coincidences (one
// station's sunrise or sunset within half an hour of the other's), and the run told in a
// few sentences: the hours both are dark and both in daylight, folded over the days that
// agree within a few minutes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "row_text.h"
#include "sun_table.h"

namespace sunrise {

inline constexpr int MinutesPerDay = 24 * 60;
// How close a sunrise or sunset at one station must be to one at the other to count as a
// grey-line coincidence.
inline constexpr int GreyLineMinutes = 30;
// Days whose common hours start and end within this many minutes of the first day of a
// range are told as one range.
inline constexpr int FoldMinutes = 5;

// The minute of the UTC day (0..1439) a time packed as HHMM stands for: "0011" is 11, a time
// past the day or before it ("2410", "00-6") is taken round the clock. None for a time that
// is not a number on a clock at all (infinite or not a number).
std::optional<int> MinuteOfDay(double hhmm);

enum class Sky { BothDaylight, OnlyADaylight, OnlyBDaylight, BothDark };

// A stretch of one UTC day, in minutes after 0000: start < end <= MinutesPerDay.
struct Stretch {
    int start = 0;
    int end = 0;
    Sky sky = Sky::BothDark;
};

enum class Side { A, B };
enum class SunEvent { Sunrise, Sunset };

// A sunrise or sunset at one station and one at the other, at most GreyLineMinutes apart
// round the clock.
struct GreyLine {
    SunEvent atA = SunEvent::Sunrise;
    int minuteAtA = 0;
    SunEvent atB = SunEvent::Sunrise;
    int minuteAtB = 0;
};

struct DayShare {
    std::int32_t month = 0;  // the row's date
    std::int32_t day = 0;
    std::vector<Stretch> stretches;  // the whole day from 0000 to 2400 UTC, in order
    std::vector<GreyLine> greyLines;
};

// Each row's day. A station's daylight runs from its sunrise to its sunset, round midnight
// UTC when the sunset comes earlier in the day; a sunrise at the very minute of the sunset
// leaves no daylight. A row with a time that is not on the clock has no stretches.
std::vector<DayShare> ShareDays(const std::vector<SunRow>& rows);

// The run in words: when both stations are dark and when both are in daylight, then the
// grey-line coincidences, then why the table stopped early when it did. `end` as the run
// gave it (none: a fault ended it).
std::string CommonHoursSummary(const std::vector<SunRow>& rows, std::optional<RunEnd> end);

}  // namespace sunrise
