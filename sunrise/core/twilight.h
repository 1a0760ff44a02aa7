#pragma once
// Civil twilight at a station, from the same day factors as the table's sunrise and sunset
// (the model's declination and equation of time): the morning's dawn and the evening's dusk,
// when the sun's centre stands 6 degrees below the horizon. The hour angle H of an altitude h
// satisfies cos H = (sin h - sin(latitude) sin(declination)) / (cos(latitude) cos(declination)),
// and the two times lie H either side of the station's solar noon, the equation of time
// added as to every time of the table. Where |cos H| > 1 the sun never reaches 6 degrees
// below: it stays above that all night (no darkness: twilight or daylight till morning), or
// below it all day (no twilight: a polar night deeper than civil twilight).

#include "solar_events.h"

namespace sunrise {

enum class TwilightKind {
    Times,       // dawn and dusk both happen
    NoDarkness,  // the sun never sinks 6 degrees below the horizon
    NoTwilight,  // the sun never climbs to 6 degrees below the horizon
};

struct CivilTwilight {
    TwilightKind kind = TwilightKind::Times;
    double dawn = 0;  // hours UTC, 0 to 24: the morning's start of civil twilight
    double dusk = 0;  // and the evening's end of it
};

inline constexpr double CivilTwilightAltitude = -6;  // degrees

CivilTwilight ComputeCivilTwilight(const Station& station, const DayFactors& factors);

}  // namespace sunrise
