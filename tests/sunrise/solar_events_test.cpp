/*
 * Checks the sunrise and sunset model stage by stage, then as a whole. A day's declination and
 * equation of time feed SolveStation, whose raw hours are brought towards 0 to 24 and packed as
 * hhmm, and ComputeDayEvents does this for two stations. A day can fail in two ways that callers
 * must keep apart: an empty result, when a station has no sunrise or sunset, and a thrown runtime
 * fault, when the arithmetic breaks down. Intermediate values are compared within a tolerance,
 * packed times exactly.
 */
#include "sunrise/core/solar_events.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/stations.h"

#include "platform/runtime/errors.h"

namespace {

using namespace sunrise;

const Station kStationA = testsupport::kDefaultStationA;
const Station kStationB = testsupport::kDefaultStationB;

// Seven decimals, as the worked figures are given.
constexpr double kSevenDecimals = 5e-8;

TEST(SolarDegToRad, IsTheDoubleNearestTheModelsPiOver180NotTrueRadians)
{
    const long double exact = 3.1415927L / 180;  // far finer than the spacing of doubles
    const long double error = std::fabs(exact - SolarDegToRad);
    // Being closer than the next double on either side is what makes the constant the nearest one.
    EXPECT_LT(error, std::fabs(exact - std::nextafter(SolarDegToRad, 1.0)));
    EXPECT_LT(error, std::fabs(exact - std::nextafter(SolarDegToRad, 0.0)));
    // This literal is pi / 180 from the true pi; the model's 3.1415927 is larger by about 4.6e-8,
    // enough to give another double.
    EXPECT_NE(SolarDegToRad, 0.017453292519943295);
}

TEST(DayFactors, WorkedExampleForTheDefaultStartDate)
{
    // 15 February 2002: n = 46, m = 2, d = 15.
    const DayFactors f = ComputeDayFactors(46, 2, 15);
    // The declination is the mean of the two estimates below: (-13.0758635 - 13.5508375) / 2 =
    // -13.3133505. The equation of time is kept in hours: 14.9662164 / 60 = 0.2494369.
    EXPECT_NEAR(f.declination, -13.3133505, kSevenDecimals);
    EXPECT_NEAR(f.equationOfTime, 0.2494369, kSevenDecimals);
    EXPECT_NEAR(EquationOfTimeMinutes(46), 14.9662164, kSevenDecimals);
    EXPECT_NEAR(DeclinationFromDayNumber(46), -13.0758635, kSevenDecimals);
    EXPECT_NEAR(DeclinationFromMonthAndDay(2, 15), -13.5508375, kSevenDecimals);
}

TEST(StationEvents, WorkedExampleIntermediatesForBothDefaultStations)
{
    const DayFactors f = ComputeDayFactors(46, 2, 15);
    // Longitude counts positive to the west. For station A, rise = t + longitude / 15 + equation
    // of time - c = 6.5895647 + 6.4594667 + 0.2494369 - 0.0690876 = 13.2293807, and 0.2293807 x 60
    // = 13.76 is cut to 13 minutes, giving 1313. The set hour takes -t and +c instead, giving
    // 0.1884265, packed as 11.
    const struct {
        Station station;
        double w, t, c, rise, set, sunrise, sunset;
    } cases[] = {
        {kStationA, -0.1537320, 6.5895647, 0.0690876, 13.2293807, 0.1884265, 1313, 11},
        {kStationB, 0.2271638, 5.1246708, 0.0814874, 17.0592870, 6.9729202, 1703, 658},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station.latitude);
        const auto s = SolveStation(c.station, f);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->w, c.w, kSevenDecimals);
        EXPECT_NEAR(s->t, c.t, kSevenDecimals);
        EXPECT_NEAR(s->c, c.c, kSevenDecimals);
        EXPECT_NEAR(s->rise, c.rise, kSevenDecimals);
        EXPECT_NEAR(s->set, c.set, kSevenDecimals);
        const auto e = ComputeStationEvents(c.station, f);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->sunrise, c.sunrise);
        EXPECT_EQ(e->sunset, c.sunset);
    }
}

TEST(DayEvents, PackedTimesOfTheDefaultStations)
{
    // The month and day matter as well as the day number, because half of the declination comes
    // from them: day 60 gives station B a sunrise of 1723 as 2/29 but 1725 as 3/1.
    const struct {
        const char* why;
        int n, m, d;
        double aRise, aSet, bRise, bSet;
    } cases[] = {
        {"first row of the default run", 46, 2, 15, 1313, 11, 1703, 658},
        {"row dated 3/1 is computed from month 2 day 29", 60, 2, 29, 1259, 24, 1723, 637},
        {"the same day from month 3 day 1 would differ", 60, 3, 1, 1258, 25, 1725, 635},
        {"last row of the default run", 77, 3, 18, 1237, 39, 1748, 605},
        {"last equation-of-time segment", 288, 10, 15, 1237, 2350, 1647, 618},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto e = ComputeDayEvents(c.n, c.m, c.d, kStationA, kStationB);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->stationA.sunrise, c.aRise);
        EXPECT_EQ(e->stationA.sunset, c.aSet);
        EXPECT_EQ(e->stationB.sunrise, c.bRise);
        EXPECT_EQ(e->stationB.sunset, c.bSet);
    }
}

TEST(EquationOfTime, SegmentsAndTheirEnds)
{
    // Days 1 to 366 are covered; a number outside that range gives exactly 0 instead of a fault.
    // The curve crosses zero at days 107, 160 and 355, and the days beside the joins show which
    // segment applies there.
    const struct {
        int n;
        double minutes;
        double tolerance;
    } cases[] = {
        {1, 4.3663, 5e-5},     {107, 0, 1e-12},      {108, -0.2073, 5e-5}, {133, -3.4985, 5e-5},
        {160, 0, 1e-12},       {161, 0.2888, 5e-5},  {246, 0.2888, 5e-5},  {301, -14.3, 5e-5},
        {355, 0, 1e-12},       {366, 4.4980, 5e-5},  {0, 0, 0},            {367, 0, 0},
        {-1000, 0, 0},         {2147483647, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EquationOfTimeMinutes(c.n), c.minutes, c.tolerance) << "n = " << c.n;
    // 180 x SolarDegToRad is slightly more than pi, so day 247 is not quite zero.
    EXPECT_NEAR(EquationOfTimeMinutes(247), 0.0000007, 5e-8);
    // With the -14.3 of day 301 as the peak of a sine, the sine of slightly more than pi, about
    // -4.6e-8, gives +6.6e-7.
    EXPECT_GT(EquationOfTimeMinutes(247), 0);
}

TEST(StationEvents, EquatorAtGreenwich)
{
    const DayFactors f = ComputeDayFactors(46, 2, 15);
    const auto s = SolveStation({0, 0}, f);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 0);
    EXPECT_NEAR(s->t, 6.0000139, kSevenDecimals);  // 1.5708 and SolarDegToRad, not 6
    EXPECT_NEAR(s->c, 0.0572457, kSevenDecimals);
    const auto e = ComputeStationEvents({0, 0}, f);
    ASSERT_TRUE(e);
    // Rise is 6.0000139 + 0.2494369 - 0.0572457 = 6.1922, or 6 h 11.5 min. Set is -5.6933, which
    // becomes 18.3067 after adding 24, or 18 h 18.4 min.
    EXPECT_EQ(e->sunrise, 611);
    EXPECT_EQ(e->sunset, 1818);
}

TEST(StationEvents, EastOfGreenwichIsNormalisedByADay)
{
    const DayFactors f = ComputeDayFactors(46, 2, 15);
    const Station sydney{-33.87, -151.21};
    const auto s = SolveStation(sydney, f);
    ASSERT_TRUE(s);
    // SolveStation leaves its hours outside the day; ComputeStationEvents normalises them before
    // packing, so -15.1521 becomes 8.8479 and then 850.
    EXPECT_NEAR(s->rise, -4.5103, 5e-5);
    EXPECT_NEAR(s->set, -15.1521, 5e-5);
    EXPECT_NEAR(NormaliseHours(s->rise), 19.4897, 5e-5);
    const auto e = ComputeStationEvents(sydney, f);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sunrise, 1929);
    EXPECT_EQ(e->sunset, 850);
}

TEST(NormaliseHours, AtMostOneStepEachWay)
{
    // A single step of 24 leaves distant values out of range: -30 gives -6 and 48.5 gives 24.5.
    // Exactly 24 stays 24, so a packed time of 2400 is possible.
    const struct {
        double in, out;
    } cases[] = {
        {0, 0}, {24, 24}, {-1, 23}, {25, 1}, {-24, 0}, {48.5, 24.5}, {-30, -6}, {-0.0, -0.0}, {12.5, 12.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseHours(c.in), c.out) << c.in;
}

TEST(PackHHMM, TruncatesMinutesAndDropsSeconds)
{
    // Hours and minutes both keep the sign of a negative time: -1.5 gives -100 - 30 = -130, and
    // -0.1 gives -6.
    const struct {
        double hours, packed;
    } cases[] = {
        {0, 0}, {24, 2400}, {13.99999, 1359}, {-1.5, -130}, {13.2293807, 1313},
        {0.1884265, 11}, {6.5, 630}, {23.999999999, 2359}, {-0.1, -6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackHHMM(c.hours), c.packed) << c.hours;
}

TEST(ArcSin, FaultsAtAndBeyondOne)
{
    EXPECT_NEAR(ArcSin(0.5), 0.5235987755982989, 1e-15);
    EXPECT_EQ(ArcSin(0), 0);
    // At exactly 1 the term 1 - x * x is zero and beyond it negative, in keeping with the two
    // different faults.
    EXPECT_THROW(ArcSin(1), runtime::EZeroDivide);
    EXPECT_THROW(ArcSin(-1), runtime::EZeroDivide);
    EXPECT_THROW(ArcSin(1.0000001), runtime::EInvalidOp);
    EXPECT_THROW(ArcSin(-2), runtime::EInvalidOp);
}

TEST(DayEvents, PolarNightStopsAfterTheHorizonAllowanceGrows)
{
    const Station arctic{67, 0};
    const double sunrises[] = {1018, 1019, 1019, 1017, 1009, 938};
    for (int i = 0; i < 6; ++i) {
        const auto e = ComputeDayEvents(335 + i, 12, 1 + i, arctic, kStationA);
        ASSERT_TRUE(e) << "n = " << 335 + i;
        EXPECT_EQ(e->stationA.sunrise, sunrises[i]) << "n = " << 335 + i;
    }
    EXPECT_NEAR(ComputeDayFactors(341, 12, 7).declination, -23.0115, 5e-5);
    // 67 + 23.0115 passes 90 degrees, so the sun no longer rises: the result is empty and nothing
    // is thrown.
    EXPECT_FALSE(ComputeDayEvents(341, 12, 7, arctic, kStationA));
}

TEST(DayEvents, StopAtEitherStation)
{
    for (double pole : {90.0, -90.0}) {
        SCOPED_TRACE(pole);
        EXPECT_FALSE(ComputeDayEvents(46, 2, 15, {pole, 0}, kStationB));  // station A stops
        EXPECT_FALSE(ComputeDayEvents(46, 2, 15, kStationA, {pole, 0}));  // B's stop drops A
    }
}

TEST(DayEvents, FaultsNearPolarDayOrNight)
{
    // Just short of polar night, the path meets the horizon at less than 0.835608 degrees.
    EXPECT_TRUE(ComputeDayEvents(340, 12, 6, {66.98, 96.892}, kStationB));
    // On the same day as the polar night at latitude 67, 66.98 + 23.0115 = 89.9915 is still short
    // of 90, so this ends in a fault instead of an empty result.
    EXPECT_THROW(ComputeDayEvents(341, 12, 7, {66.98, 96.892}, kStationB), runtime::EInvalidOp);
    // At the equinox the band covers every latitude from 89.1646 degrees.
    EXPECT_NEAR(ComputeDayFactors(79, 3, 20).declination, -0.2454, 5e-5);
    EXPECT_THROW(ComputeDayEvents(79, 3, 20, {89.5, 96.892}, kStationB), runtime::EInvalidOp);
    const DayFactors equinox{0, 0};
    // With both day factors zero, the two latitudes close in on the edge of the band to within
    // 0.0002 degrees.
    EXPECT_TRUE(ComputeStationEvents({89.1645, 0}, equinox));
    EXPECT_THROW(ComputeStationEvents({89.1647, 0}, equinox), runtime::EInvalidOp);
}

TEST(DayEvents, AbsurdMagnitudesEndInTheirFaults)
{
    // A latitude whose radians reach 2^63 is beyond the tangent.
    EXPECT_THROW(ComputeDayEvents(46, 2, 15, {1e300, 0}, kStationB), runtime::EInvalidOp);
    // 6e20 degrees is about 1.05e19 radians, just over 2^63, which is about 9.2e18.
    EXPECT_THROW(ComputeDayEvents(46, 2, 15, kStationA, {-6e20, 0}), runtime::EInvalidOp);
    // A longitude beyond about 2.7e307 packs to more than a double holds.
    EXPECT_TRUE(ComputeDayEvents(46, 2, 15, {33.01, 2.6e307}, kStationB));
    // Packing multiplies the hours by 100: 2.6e307 / 15 x 100 is about 1.73e308 and fits, while
    // 2.8e307 gives about 1.87e308, above the largest double of about 1.80e308.
    EXPECT_THROW(ComputeDayEvents(46, 2, 15, {33.01, 2.8e307}, kStationB), runtime::EOverflow);
    EXPECT_THROW(ComputeDayEvents(46, 2, 15, {33.01, -1e308}, kStationB), runtime::EOverflow);
    // Counters far outside a calendar still give times.
    EXPECT_TRUE(ComputeDayEvents(2147483647, -2147483647 - 1, 2147483647, kStationA, kStationB));
}

}  // namespace
