#pragma once
// What the two stations share, day by day, from a run's rows and their civil twilight: the
// stretches of the UTC day when the sun is up at A, at B, at both or at neither, each
// station's twilight (from dawn to sunrise, from sunset to dusk), the grey-line windows when
// both stations are in twilight at once, and the run told in a few sentences: the hours both
// are dark and both in daylight, then the grey line, folded over the days that agree within
// a few minutes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "row_text.h"
#include "sun_table.h"
#include "twilight.h"

namespace sunrise {

inline constexpr int MinutesPerDay = 24 * 60;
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

enum class Twilight { Dawn, Dusk };
// "dawn", "dusk"
const char* TwilightName(Twilight kind);

// Part of the UTC day round the clock: `length` minutes from `start` (0..1439), across
// midnight UTC where it runs on past it.
struct ClockArc {
    int start = 0;
    int length = 0;
};

// A station's civil twilight in a day: dawn from the start of twilight to sunrise, dusk from
// sunset to the end of twilight; with no darkness, the evening's to solar midnight and the
// morning's from it.
struct TwilightBand {
    Twilight kind = Twilight::Dawn;
    ClockArc when;
};

// A grey-line window: both stations in civil twilight at once, of these kinds.
struct GreyLineWindow {
    Twilight atA = Twilight::Dawn;
    Twilight atB = Twilight::Dawn;
    ClockArc when;
};

struct DayShare {
    std::int32_t month = 0;  // the row's date
    std::int32_t day = 0;
    std::vector<Stretch> stretches;  // the whole day from 0000 to 2400 UTC, in order
    std::vector<TwilightBand> twilightA;  // in the order dawn, dusk
    std::vector<TwilightBand> twilightB;
    std::vector<GreyLineWindow> greyLines;  // in the order of the kinds, A's dawn first
    bool noDarknessAtA = false;  // the sun never 6 degrees below the horizon at A that day
    bool noDarknessAtB = false;
};

// Each row's day. A station's daylight runs from its sunrise to its sunset, round midnight
// UTC when the sunset comes earlier in the day; a sunrise at the very minute of the sunset
// leaves no daylight. A row with a time that is not on the clock has no stretches.
// `twilight`: one per row, or none at all (then the days have no twilight and no grey line);
// a twilight's times are taken to the minute as the table's are.
std::vector<DayShare> ShareDays(const std::vector<SunRow>& rows, const std::vector<RowTwilight>& twilight);

// The arcs of `sky` in a day: its stretches, the one that ends at 2400 joined to the one that
// begins at 0000 (the evening's dark runs on into the next morning's, which is much the same).
std::vector<ClockArc> SkyArcs(const DayShare& day, Sky sky);

// The run in words: when both stations are dark and when both are in daylight, then the
// grey-line windows and the nights that never darken, then why the table stopped early when
// it did. `end` as the run gave it (none: a fault ended it).
std::string CommonHoursSummary(const std::vector<SunRow>& rows, const std::vector<RowTwilight>& twilight,
                               std::optional<RunEnd> end);

}  // namespace sunrise
