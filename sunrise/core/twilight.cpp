#include "twilight.h"

#include "platform/runtime/errors.h"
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
    const Extended noon = Extended(station.longitude) / 15 + 12 + factors.equationOfTime;
    if (cosH < -1) {
        const double midnight = WithinTheDay(noon - 12);
        return {TwilightKind::NoDarkness, midnight, midnight};
    }
    if (cosH > 1)
        return {TwilightKind::NoTwilight};
    // The arccosine as the model builds it: a quarter turn less the arcsine, the arcsine
    // from the arctangent; with the model's own quarter turn 90 x SolarDegToRad.
    const Extended root = runtime::Sqrt(1 - cosH * cosH);
    const Extended quarterTurn = Extended(90) * SolarDegToRad;
    const Extended arcSin = root == 0 ? (cosH < 0 ? -quarterTurn : quarterTurn) : runtime::ArcTan(cosH / root);
    const Extended hourAngleHours = (quarterTurn - arcSin) / (Extended(15) * SolarDegToRad);
    return {TwilightKind::Times, WithinTheDay(noon - hourAngleHours), WithinTheDay(noon + hourAngleHours)};
}

std::vector<RowTwilight> RunTwilight(const std::vector<SunRow>& rows, const Station& stationA, const Station& stationB)
{
    const auto of = [](const Station& station, const SunRow& row) -> std::optional<CivilTwilight> {
        try {
            return ComputeCivilTwilight(station, ComputeDayFactors(row.dayNumber, row.modelMonth, row.modelDay));
        } catch (const runtime::EMathError&) {
            return std::nullopt;
        }
    };
    std::vector<RowTwilight> twilight;
    twilight.reserve(rows.size());
    for (const SunRow& row : rows)
        twilight.push_back({of(stationA, row), of(stationB, row)});
    return twilight;
}

std::vector<RowTwilight> RunTwilight(const SunRun& run)
{
    if (!run.input)
        return {};
    return RunTwilight(run.rows, run.input->stationA, run.input->stationB);
}

std::array<std::string, 2> TwilightCells(const std::optional<CivilTwilight>& twilight, char decimalSeparator)
{
    if (!twilight)
        return {};
    switch (twilight->kind) {
    case TwilightKind::NoDarkness: return {"no darkness", "no darkness"};
    case TwilightKind::NoTwilight: return {"no twilight", "no twilight"};
    case TwilightKind::Times: break;
    }
    return {ZeroFillTime(PackHHMM(twilight->dawn), decimalSeparator),
            ZeroFillTime(PackHHMM(twilight->dusk), decimalSeparator)};
}

}  // namespace sunrise
