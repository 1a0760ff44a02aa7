#include "sunrise/core/twilight.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace sunrise;

// Minutes from `earlier` to `later` round the clock, 0 to 1440.
double MinutesAfter(double later, double earlier)
{
    return std::fmod((later - earlier) * 60 + 1440, 1440);
}

double Hours(double hhmm)
{
    return std::trunc(hhmm / 100) + std::fmod(hhmm, 100) / 60;
}

TEST(CivilTwilight, StatesWhereTheSunNeverReachesSixDegreesBelow)
{
    const struct {
        const char* why;
        Station station;
        std::int32_t n, m, d;
        TwilightKind kind;
    } cases[] = {
        {"mid-latitudes in February: dawn and dusk", {33.01, 96.892}, 46, 2, 15, TwilightKind::Times},
        {"the equator at midsummer", {0, 0}, 172, 6, 21, TwilightKind::Times},
        {"60 north at midsummer: the sun dips below 6 degrees", {59, 0}, 172, 6, 21, TwilightKind::Times},
        {"63 north at midsummer: twilight all night", {63, -10}, 172, 6, 21, TwilightKind::NoDarkness},
        {"63 south at the southern midsummer", {-63, 70}, 355, 12, 21, TwilightKind::NoDarkness},
        {"80 north at midwinter: not even twilight", {80, 0}, 355, 12, 21, TwilightKind::NoTwilight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ComputeCivilTwilight(c.station, ComputeDayFactors(c.n, c.m, c.d)).kind, c.kind);
    }
}

// Dawn comes before the table's sunrise and dusk after its sunset, by the 20 to 40 minutes
// civil twilight lasts at these latitudes (longer towards the poles and the solstices).
TEST(CivilTwilight, BeforeSunriseAndAfterSunsetByTheTwilightsLength)
{
    const struct {
        Station station;
        std::int32_t n, m, d;
        double shortest, longest;  // minutes either side
    } cases[] = {
        {{0, 0}, 79, 3, 20, 20, 24},
        {{33.01, 96.892}, 46, 2, 15, 23, 28},
        {{-43.83, 176.5}, 46, 2, 15, 30, 38},
        {{-33.87, -151.21}, 172, 6, 21, 25, 30},
        {{51.5, 0.13}, 355, 12, 21, 38, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station.latitude);
        const DayFactors factors = ComputeDayFactors(c.n, c.m, c.d);
        const CivilTwilight twilight = ComputeCivilTwilight(c.station, factors);
        const auto events = ComputeStationEvents(c.station, factors);
        ASSERT_TRUE(events);
        ASSERT_EQ(twilight.kind, TwilightKind::Times);
        for (const double before : {MinutesAfter(Hours(events->sunrise), twilight.dawn),
                                    MinutesAfter(twilight.dusk, Hours(events->sunset))}) {
            // The packed times drop their seconds: a minute either way.
            EXPECT_GE(before, c.shortest - 1);
            EXPECT_LE(before, c.longest + 1);
        }
        EXPECT_GE(twilight.dawn, 0);
        EXPECT_LT(twilight.dusk, 24);
    }
}

}  // namespace
