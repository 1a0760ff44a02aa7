#include "twilight.h"

#include "platform/runtime/extended.h"

namespace sunrise {

using runtime::Extended;
using runtime::StoreDouble;
using namespace runtime::literals;

namespace {

// Hours into 0 to 24: at most one turn either way (the longitudes are within a turn).
double WithinTheDay(Extended hours)
{
    if (hours < 0)
        hours += 24;
    if (hours >= 24)
        hours -= 24;
    return StoreDouble(hours);
}

}  // namespace

CivilTwilight ComputeCivilTwilight(const Station& station, const DayFactors& factors)
{
    const Extended latitude = Extended(station.latitude) * SolarDegToRad;
    const Extended declination = Extended(factors.declination) * SolarDegToRad;
    const Extended altitude = Extended(CivilTwilightAltitude) * SolarDegToRad;
    const Extended cosH = runtime::Divide(runtime::Sin(altitude) - runtime::Sin(latitude) * runtime::Sin(declination),
                                          runtime::Cos(latitude) * runtime::Cos(declination));
    if (cosH < -1)
        return {TwilightKind::NoDarkness};
    if (cosH > 1)
        return {TwilightKind::NoTwilight};
    // The arccosine as the model builds it: a quarter turn less the arcsine, the arcsine
    // from the arctangent; with the model's own quarter turn 90 x SolarDegToRad.
    const Extended root = runtime::Sqrt(1 - cosH * cosH);
    const Extended quarterTurn = Extended(90) * SolarDegToRad;
    const Extended arcSin = root == 0 ? (cosH < 0 ? -quarterTurn : quarterTurn) : runtime::ArcTan(cosH / root);
    const Extended hourAngleHours = (quarterTurn - arcSin) / (Extended(15) * SolarDegToRad);
    const Extended noon = Extended(station.longitude) / 15 + 12 + factors.equationOfTime;
    return {TwilightKind::Times, WithinTheDay(noon - hourAngleHours), WithinTheDay(noon + hourAngleHours)};
}

}  // namespace sunrise
