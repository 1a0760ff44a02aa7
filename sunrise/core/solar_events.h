#pragma once
// Times of sunrise and sunset in UTC for one day at two stations, packed as HHMM, from a
// compact empirical solar model: a declination averaged from two sinusoids, a four-segment
// equation of time, the sunrise hour angle over the geometric horizon, and a horizon
// allowance for an altitude change of 0.835608 degrees.
//
// All arithmetic is extended precision; values are stored as doubles exactly where the
// model stores them. Faults (EInvalidOp, EZeroDivide, EOverflow) propagate to the caller.

#include <cstdint>
#include <optional>

namespace sunrise {

// The model's one degree/radian factor: the double nearest 3.1415927 / 180 (not pi / 180).
inline constexpr double SolarDegToRad = 0.01745329277777778;

struct Station {
    double latitude = 0;   // degrees, north-positive
    double longitude = 0;  // degrees, west-positive
};

struct DayFactors {
    double declination = 0;     // degrees, positive with the sun north of the equator
    double equationOfTime = 0;  // hours, added to every event time
};

struct StationEvents {
    double sunrise = 0;  // HHMM: whole hours times 100 plus whole minutes
    double sunset = 0;
};

struct DayEvents {
    StationEvents stationA;
    StationEvents stationB;
};

// The working values of one station's computation, kept for inspection.
struct StationSolution {
    double w = 0;     // tan(declination) * tan(latitude)
    double t = 0;     // local solar time of sunrise over the geometric horizon, hours
    double c = 0;     // horizon allowance, hours
    double rise = 0;  // UTC hours before normalisation
    double set = 0;
};

// n: day number; m: month counter; d: day-of-month counter, as the day loop holds them before
// its month-end rollover. An empty result is the stop: at one of the stations the sun
// neither rises nor sets that day (station B is not computed when station A stops).
std::optional<DayEvents> ComputeDayEvents(std::int32_t n, std::int32_t m, std::int32_t d,
                                          const Station& stationA, const Station& stationB);

DayFactors ComputeDayFactors(std::int32_t n, std::int32_t m, std::int32_t d);
// The two terms whose mean is the declination, degrees: one driven by the day number, the
// other by the month and day-of-month counters.
double DeclinationFromDayNumber(std::int32_t n);
double DeclinationFromMonthAndDay(std::int32_t m, std::int32_t d);
double EquationOfTimeMinutes(std::int32_t n);
std::optional<StationSolution> SolveStation(const Station& station, const DayFactors& factors);
std::optional<StationEvents> ComputeStationEvents(const Station& station, const DayFactors& factors);

double ArcSin(double v);
double NormaliseHours(double x);
double PackHHMM(double x);

}  // namespace sunrise
