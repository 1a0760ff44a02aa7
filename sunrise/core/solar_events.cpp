/*
 * Computes sunrise and sunset in UTC for two stations on one day. ComputeDayEvents gets the
 * declination and equation of time once for the day, then passes them to each station, where
 * SolveStation finds the hours, NormaliseHours brings them into the day and PackHHMM makes them
 * HHMM. Expressions are evaluated in Extended and rounded to double at each StoreDouble; moving
 * those points can change the last bits, and because minutes are cut off, not rounded, even a
 * shown minute.
 */
#include "solar_events.h"

#include "platform/runtime/extended.h"

namespace sunrise {

using runtime::ArcTan;
using runtime::Cos;
using runtime::Divide;
using runtime::Extended;
using runtime::Sin;
using runtime::Sqrt;
using runtime::StoreDouble;
using runtime::Tan;
using namespace runtime::literals;

namespace {

// Model constants held at extended precision, each the nearest value to the decimal.
const Extended kDeclinationPhase = 280.1095890410958904_x;  // 284 * 360 / 365 degrees
const Extended kDeclinationAmplitude1 = 23.45_x;
const Extended kDaysPerMonth = 30.33_x;
const Extended kDegreesPerDay = 0.988_x;
const Extended kQuarterTurn = 1.5708_x;        // radians; deliberately not pi / 2
const Extended kHorizonAltitude = 0.835608_x;  // degrees
const Extended kLastSegmentAmplitude = -14.3_x;

// One half wave of the equation of time, in minutes: zero on its end day and span days before.
double HalfWave(std::int32_t endDay, std::int32_t n, std::int32_t span, Extended amplitude)
{
    const std::int32_t degrees = (endDay - n) * 180;  // n lies in 1..366 here: exact
    const Extended radians = Extended(degrees) * SolarDegToRad / span;
    return StoreDouble(amplitude * Sin(radians));
}

}  // namespace

// Zero near n = 80, where the angle is about 360 degrees, and greatest near n = 170, at about 450.
double DeclinationFromDayNumber(std::int32_t n)
{
    // One degree per day, not 360 / 365.
    return StoreDouble(kDeclinationAmplitude1 * Sin((Extended(n) + kDeclinationPhase) * SolarDegToRad));
}

double DeclinationFromMonthAndDay(std::int32_t m, std::int32_t d)
{
    // The month counter is a 32-bit integer; m - 1 wraps like the counter itself.
    const std::int32_t monthsBefore = runtime::WrappingAdd(m, -1);
    return StoreDouble(
        -23.5_x * Cos(((Extended(monthsBefore) * kDaysPerMonth + d) * kDegreesPerDay + 10) * SolarDegToRad));
}

// The two declination formulas differ slightly and are averaged: for February 15, n = 46, they
// give about -13.08 and -13.55 degrees, hence -13.31. The equation of time goes from minutes to
// hours, the unit SolveStation adds it in.
DayFactors ComputeDayFactors(std::int32_t n, std::int32_t m, std::int32_t d)
{
    const double decl1 = DeclinationFromDayNumber(n);
    const double decl2 = DeclinationFromMonthAndDay(m, d);
    DayFactors factors;
    factors.declination = StoreDouble((Extended(decl2) + decl1) / 2);
    factors.equationOfTime = StoreDouble(Extended(EquationOfTimeMinutes(n)) / 60);
    return factors;
}

double EquationOfTimeMinutes(std::int32_t n)
{
    // The half waves meet at their zeros, days 107, 160 and 247, so the curve has no jump there.
    // Past day 355 the last one changes sign and reaches about +4.5 minutes at n = 366, close to
    // the +4.4 at n = 1.
    if (n >= 1 && n <= 107)
        return HalfWave(107, n, 117, 15);
    if (n >= 108 && n <= 160)
        return HalfWave(160, n, 53, -3.5_x);
    if (n >= 161 && n <= 246)
        return HalfWave(247, n, 87, 8);
    if (n >= 247 && n <= 366)
        return HalfWave(355, n, 108, kLastSegmentAmplitude);
    return 0;
}

double ArcSin(double v)
{
    // Arc sine by way of the arc tangent, v / sqrt(1 - v * v), which needs v between -1 and 1.
    const Extended s = Sqrt(1 - Extended(v) * v);
    return StoreDouble(ArcTan(Divide(v, s)));
}

std::optional<StationSolution> SolveStation(const Station& station, const DayFactors& factors)
{
    const double lat = station.latitude;
    const double decl = factors.declination;
    StationSolution s;

    s.w = StoreDouble(Tan(Extended(decl) * SolarDegToRad) * Tan(Extended(lat) * SolarDegToRad));
    // The same bound limits u below: if tan(lat) * tan(decl) is within 1, sin(lat) is no larger
    // than cos(decl), rounding aside.
    if (Extended(s.w) * s.w > 1)
        return std::nullopt;  // polar day or polar night

    // Hours from midnight to sunrise before the horizon correction: about 6 when w is 0, fewer
    // when latitude and declination have the same sign.
    s.t = StoreDouble((kQuarterTurn - ArcSin(s.w)) / (15 * Extended(SolarDegToRad)));
    const double u =
        StoreDouble(Divide(Sin(Extended(lat) * SolarDegToRad), Cos(Extended(decl) * SolarDegToRad)));
    const double z = StoreDouble(kQuarterTurn - ArcSin(u));
    const double q = StoreDouble(Divide(Sin(kHorizonAltitude * SolarDegToRad), Sin(z)));
    double a = ArcSin(q);
    a = StoreDouble(Extended(a) / SolarDegToRad);
    // The horizon correction in hours, at 240 seconds of time per degree. With latitude and
    // declination 0, a is 0.8356 degrees and c about 0.056 hours, or 3.3 minutes.
    s.c = StoreDouble(Divide(240 * Extended(a), Cos(Extended(decl) * SolarDegToRad) * 3600));

    // Longitude counts positive to the west: 120 gives 8 hours, so a sunrise at 6 local solar time
    // falls at 14 UTC. The correction c makes sunrise earlier and sunset later.
    const Extended hoursWest = Extended(station.longitude) / 15;
    s.rise = StoreDouble(((hoursWest + s.t) - s.c) + factors.equationOfTime);
    s.set = StoreDouble(((hoursWest - s.t) + s.c) + factors.equationOfTime);
    return s;
}

std::optional<StationEvents> ComputeStationEvents(const Station& station, const DayFactors& factors)
{
    const std::optional<StationSolution> s = SolveStation(station, factors);
    if (!s)
        return std::nullopt;
    StationEvents events;
    events.sunrise = PackHHMM(NormaliseHours(s->rise));
    events.sunset = PackHHMM(NormaliseHours(s->set));
    return events;
}

std::optional<DayEvents> ComputeDayEvents(std::int32_t n, std::int32_t m, std::int32_t d,
                                          const Station& stationA, const Station& stationB)
{
    const DayFactors factors = ComputeDayFactors(n, m, d);
    const std::optional<StationEvents> a = ComputeStationEvents(stationA, factors);
    // A day needs both stations, so one without a sunrise or sunset at either gives no result at
    // all.
    if (!a)
        return std::nullopt;
    const std::optional<StationEvents> b = ComputeStationEvents(stationB, factors);
    if (!b)
        return std::nullopt;
    return DayEvents{*a, *b};
}

double NormaliseHours(double x)
{
    // One shift at most, enough for values from -24 to 48. Exactly 24 is left alone and packs as
    // 2400.
    if (x < 0)
        x = StoreDouble(Extended(x) + 24);
    if (x > 24)
        x = StoreDouble(Extended(x) - 24);
    return x;
}

double PackHHMM(double x)
{
    const Extended h = runtime::Int(x);
    // The minutes are cut, not rounded, so they cannot reach 60: 13.23 hours gives 13 and 13.8,
    // packed as 1313.
    const Extended f = (x - h) * 60;  // exact: a double's fraction times 60 fits 64 bits
    return StoreDouble(h * 100 + runtime::Int(f));
}

}  // namespace sunrise
