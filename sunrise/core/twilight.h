#pragma once
// Civil twilight at a station, from the same day factors as the table's sunrise and sunset
// (the model's declination and equation of time): the morning's dawn and the evening's dusk,
// when the sun's centre stands 6 degrees below the horizon. The hour angle H of an altitude h
// satisfies cos H = (sin h - sin(latitude) sin(declination)) / (cos(latitude) cos(declination)),
// and the two times lie H either side of the station's solar noon, the equation of time
// added as to every time of the table. Where |cos H| > 1 the sun never reaches 6 degrees
// below: it stays above that all night (no darkness: twilight or daylight till morning), or
// below it all day (no twilight: a polar night deeper than civil twilight).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "row_text.h"
#include "solar_events.h"
#include "sun_table.h"

namespace sunrise {

enum class TwilightKind {
    Times,       // dawn and dusk both happen
    NoDarkness,  // the sun never sinks 6 degrees below the horizon
    NoTwilight,  // the sun never climbs to 6 degrees below the horizon
};

struct CivilTwilight {
    TwilightKind kind = TwilightKind::Times;
    // Hours UTC, 0 to 24: the morning's start of civil twilight and the evening's end of it.
    // With no darkness both are the solar midnight, where the evening's twilight turns into
    // the morning's: the sun sinks until then and climbs after.
    double dawn = 0;
    double dusk = 0;
};

inline constexpr double CivilTwilightAltitude = -6;  // degrees

CivilTwilight ComputeCivilTwilight(const Station& station, const DayFactors& factors);

// Both stations' twilight on one row's day; none where the model faults for a station (a
// latitude beyond the poles).
struct RowTwilight {
    std::optional<CivilTwilight> stationA;
    std::optional<CivilTwilight> stationB;
};

// Each row's twilight, from the day factors the row was computed with.
std::vector<RowTwilight> RunTwilight(const std::vector<SunRow>& rows, const Station& stationA, const Station& stationB);
// A run's, for the stations it was computed for; none before it started.
std::vector<RowTwilight> RunTwilight(const SunRun& run);

// A station's dawn and dusk as the table writes its times: "0638" and "1941" (HHMM UTC), or
// the state's words in both ("no darkness", "no twilight"); empty where there is none.
std::array<std::string, 2> TwilightCells(const std::optional<CivilTwilight>& twilight, char decimalSeparator);

}  // namespace sunrise
