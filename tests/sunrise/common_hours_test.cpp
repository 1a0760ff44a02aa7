// What two stations share over a run: each day's stretches, twilight and grey-line windows
// against a minute-by-minute count, and the run in words.

#include "sunrise/core/common_hours.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/runtime/errors.h"
#include "tests/support/stations.h"

namespace {

using namespace sunrise;

// Checks three steps that build on each other: packed clock times turned into minutes, days cut
// into stretches of shared daylight and darkness, and a run put into words. ShareDays is compared
// with CountedSky, which walks the clock minute by minute and takes its times through MinuteOfDay,
// so a failure in the first test can surface in the later ones as well. The summary tests feed
// CommonHoursSummary either rows made from chosen times by RowsOf or the rows of a real
// RunSunTable run. The tests share constant inputs and helpers but no changing state.
TEST(MinuteOfDay, TakesPackedTimesRoundTheClock)
{
    // A time is packed as hours * 100 + minutes, so 1313 is 13 * 60 + 13 = 793. Times outside the
    // day wrap round: 2410 becomes 10, and -130, an hour and a half before midnight, becomes 1440
    // - 90 = 1350.
    const struct {
        double hhmm;
        int minute;
    } cases[] = {
        {0, 0}, {11, 11}, {658, 418}, {1313, 793}, {2359, 1439}, {2400, 0}, {2410, 10}, {-6, 1434}, {-130, 1350},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinuteOfDay(c.hhmm), c.minute) << c.hhmm;
    // A time that is not finite gives an empty result, not some wrapped minute.
    EXPECT_EQ(MinuteOfDay(std::nan("")), std::nullopt);
    EXPECT_EQ(MinuteOfDay(INFINITY), std::nullopt);
}

// Is the sun up at `minute` for a station rising at `rise` and setting at `set`, counted
// minute by minute as a person reads the table.
bool UpAt(int rise, int set, int minute)
{
    // The minute of the rise counts as up and the minute of the set does not. With rise 793 and
    // set 11 the walk covers 793 to 1439, then 0 to 10. Equal times give no daylight at all. `set`
    // must lie in 0 to 1439, or a walk that misses `minute` would never end.
    for (int m = rise; m != set; m = (m + 1) % MinutesPerDay)
        if (m == minute)
            return true;
    return false;
}

// Works from the row's numeric events, not its text cells. The four minutes are dereferenced
// unchecked, so the row must hold only finite times.
Sky CountedSky(const SunRow& row, int minute)
{
    const bool a = UpAt(*MinuteOfDay(row.events.stationA.sunrise), *MinuteOfDay(row.events.stationA.sunset), minute);
    const bool b = UpAt(*MinuteOfDay(row.events.stationB.sunrise), *MinuteOfDay(row.events.stationB.sunset), minute);
    return a && b ? Sky::BothDaylight : a ? Sky::OnlyADaylight : b ? Sky::OnlyBDaylight : Sky::BothDark;
}

// Is `minute` in the arc from `from` up to `to`, counted minute by minute round the clock.
bool Within(int from, int to, int minute)
{
    return UpAt(from, to, minute);
}

int MinuteOf(double hours)
{
    return *MinuteOfDay(PackHHMM(hours));
}

// A station's twilight at `minute`, counted from its dawn, sunrise, sunset and dusk.
std::optional<Twilight> CountedTwilight(const std::optional<CivilTwilight>& twilight, double sunrise, double sunset,
                                        int minute)
{
    if (!twilight || twilight->kind == TwilightKind::NoTwilight)
        return std::nullopt;
    if (Within(MinuteOf(twilight->dawn), *MinuteOfDay(sunrise), minute))
        return Twilight::Dawn;
    if (Within(*MinuteOfDay(sunset), MinuteOf(twilight->dusk), minute))
        return Twilight::Dusk;
    return std::nullopt;
}

bool Covers(const ClockArc& arc, int minute)
{
    return Within(arc.start, (arc.start + arc.length) % MinutesPerDay, minute) ||
           (arc.length == MinutesPerDay);
}

struct StationsRun {
    const char* why;
    SunTableInput input;
};

const StationsRun kRuns[] = {
    {"the defaults: station A's day spans midnight UTC", testsupport::kDefaultTableInput},
    {"the same meridian, opposite hemispheres", {{40, 0}, {-40, 0}, 1, 6, 2002}},
    {"opposite sides of the earth", {{50, 0}, {-50, 180}, 1, 3, 2003}},
    {"the same station twice", {{51.5, 0.1}, {51.5, 0.1}, 10, 11, 2002}},
    {"far east and far west, the run's last day 366", {{35, -139.7}, {37.8, 122.4}, 15, 12, 2004}},
    {"near the polar circle until the sun stops rising", {{67, 0}, testsupport::kDefaultStationA, 1, 12, 2002}},
    {"white nights at one end: twilight all night", {{63, -10}, {40, 75}, 10, 6, 2002}},
    {"white nights at both ends, half a world apart", {{62, -25}, {-63, 70}, 20, 6, 2002}},
};

TEST(ShareDays, EachDayIsCutWhereTheSunRisesOrSetsAndEveryMinuteIsCounted)
{
    for (const StationsRun& run : kRuns) {
        SCOPED_TRACE(run.why);
        const std::vector<SunRow> rows = testsupport::CoreSunRows(run.input);
        ASSERT_FALSE(rows.empty());
        const std::vector<RowTwilight> twilight = RunTwilight(rows, run.input.stationA, run.input.stationB);
        const std::vector<DayShare> days = ShareDays(rows, twilight);
        ASSERT_EQ(days.size(), rows.size());
        for (std::size_t d = 0; d < days.size(); ++d) {
            SCOPED_TRACE(rows[d].cells[2]);
            EXPECT_EQ(days[d].month, rows[d].month);
            EXPECT_EQ(days[d].day, rows[d].day);
            const auto& stretches = days[d].stretches;
            ASSERT_FALSE(stretches.empty());
            EXPECT_EQ(stretches.front().start, 0);
            EXPECT_EQ(stretches.back().end, MinutesPerDay);
            for (std::size_t s = 0; s < stretches.size(); ++s) {
                EXPECT_LT(stretches[s].start, stretches[s].end);
                if (s > 0) {
                    EXPECT_EQ(stretches[s].start, stretches[s - 1].end);
                    EXPECT_NE(stretches[s].sky, stretches[s - 1].sky);  // neighbours differ
                }
                for (int minute = stretches[s].start; minute < stretches[s].end; ++minute)
                    ASSERT_EQ(stretches[s].sky, CountedSky(rows[d], minute)) << "minute " << minute;
            }
            // Each minute's twilight at both ends, and a window of the two kinds exactly where
            // both are in twilight; twilight never where the station's sun is up.
            const auto& events = rows[d].events;
            for (int minute = 0; minute < MinutesPerDay; ++minute) {
                const auto atA = CountedTwilight(twilight[d].stationA, events.stationA.sunrise, events.stationA.sunset, minute);
                const auto atB = CountedTwilight(twilight[d].stationB, events.stationB.sunrise, events.stationB.sunset, minute);
                const auto in = [minute](const std::vector<TwilightBand>& bands) -> std::optional<Twilight> {
                    for (const TwilightBand& band : bands)
                        if (Covers(band.when, minute))
                            return band.kind;
                    return std::nullopt;
                };
                ASSERT_EQ(in(days[d].twilightA), atA) << "minute " << minute;
                ASSERT_EQ(in(days[d].twilightB), atB) << "minute " << minute;
                if (atA) {
                    const Sky sky = CountedSky(rows[d], minute);
                    ASSERT_TRUE(sky == Sky::BothDark || sky == Sky::OnlyBDaylight) << "minute " << minute;
                }
                std::size_t windows = 0;
                for (const GreyLineWindow& window : days[d].greyLines)
                    if (Covers(window.when, minute)) {
                        ++windows;
                        ASSERT_TRUE(atA && atB && window.atA == *atA && window.atB == *atB) << "minute " << minute;
                    }
                ASSERT_EQ(windows, atA && atB ? 1u : 0u) << "minute " << minute;
            }
            const auto white = [](const std::optional<CivilTwilight>& t) { return t->kind == TwilightKind::NoDarkness; };
            EXPECT_EQ(days[d].noDarknessAtA, white(twilight[d].stationA));
            EXPECT_EQ(days[d].noDarknessAtB, white(twilight[d].stationB));
        }
    }
}

TEST(ShareDays, WithoutTwilightTheDaysHaveNoGreyLine)
{
    const std::vector<DayShare> days = ShareDays(testsupport::CoreSunRows(testsupport::kDefaultTableInput), {});
    ASSERT_EQ(days.size(), 32u);
    for (const DayShare& day : days) {
        EXPECT_FALSE(day.stretches.empty());
        EXPECT_TRUE(day.twilightA.empty() && day.twilightB.empty() && day.greyLines.empty());
    }
}

TEST(ShareDays, TheDefaultsFirstDay)
{
    const std::vector<SunRow> rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    const std::vector<DayShare> days = ShareDays(
        rows, RunTwilight(rows, testsupport::kDefaultStationA, testsupport::kDefaultStationB));
    // A: up 1313 to 0011; B: up 1703 to 0658.
    const std::vector<std::tuple<int, int, Sky>> expected = {
        {0, 11, Sky::BothDaylight},   {11, 418, Sky::OnlyBDaylight},  {418, 793, Sky::BothDark},
        {793, 1023, Sky::OnlyADaylight}, {1023, 1440, Sky::BothDaylight},
    };
    std::vector<std::tuple<int, int, Sky>> got;
    for (const Stretch& s : days.front().stretches)
        got.emplace_back(s.start, s.end, s.sky);
    EXPECT_EQ(got, expected);
    // A's dawn before its sunrise, B's dusk after its sunset: the two never meet.
    ASSERT_EQ(days.front().twilightA.size(), 2u);
    EXPECT_EQ(days.front().twilightA[0].kind, Twilight::Dawn);
    EXPECT_EQ(days.front().twilightA[0].when.start + days.front().twilightA[0].when.length, 793);
    EXPECT_EQ(days.front().twilightB[1].when.start, 418);
    EXPECT_TRUE(days.front().greyLines.empty());
}

// Rows made from times alone, dated from February 15 on.
std::vector<SunRow> RowsOf(const std::vector<DayEvents>& days)
{
    std::vector<SunRow> rows;
    // February 15 is day 46 of the year, 31 + 15. The day just counts up with no turn of the
    // month, so more than 14 rows would run past February 28.
    for (std::size_t i = 0; i < days.size(); ++i)
        rows.push_back(MakeSunRow(days[i], 2, static_cast<int>(15 + i), static_cast<int>(46 + i), '.'));
    return rows;
}

TEST(CommonHoursSummary, FoldsDaysThatAgreeWithinFiveMinutes)
{
    // Both dark from B's sunset to A's sunrise, which move a minute a day, then A's sunrise
    // jumps; both in daylight from B's sunrise to A's sunset, across midnight UTC.
    const std::vector<SunRow> rows = RowsOf({
        {{1313, 11}, {1703, 658}}, {{1312, 11}, {1703, 659}}, {{1311, 11}, {1703, 700}},
        {{1310, 11}, {1703, 701}}, {{1309, 11}, {1703, 702}}, {{1308, 11}, {1703, 703}},
        {{1200, 11}, {1703, 703}},
    });
    EXPECT_EQ(CommonHoursSummary(rows, {}, RunEnd::AllRows),
              "Both stations dark: from 0703 to 1308 UTC on February 15 to 20; from 0703 to 1200 on February 21. "
              "Both stations in daylight: from 1703 to 0011 UTC on February 15 to 21.");
}

TEST(CommonHoursSummary, TellsTheRun)
{
    const struct {
        const char* why;
        SunTableInput input;
        std::optional<RunEnd> end;
        std::vector<std::string> said;  // in this order
    } cases[] = {
        {"the defaults", testsupport::kDefaultTableInput, RunEnd::AllRows,
         {"Both stations dark: from 0658 to 1310 UTC on February 15 to 18; from ", " on March 18. ",
          "Both stations in daylight: from 1707 to 0011 UTC on February 15 to 18; from ", " on March 17 to 18. ",
          "The two stations are never in civil twilight at the same time."}},
        {"the same station twice: daylight and darkness are the same, every event coincides",
         {{51.5, 0.1}, {51.5, 0.1}, 10, 11, 2002}, RunEnd::AllRows,
         {"Both stations dark: from ", " UTC on November 10 to ",
          "Grey line, both stations in civil twilight: station A's dawn with station B's dawn from ",
          " UTC on November 10 to ", "; station A's dusk with station B's dusk from ", " on November 10 to "}},
        {"polar night ends the run", {{67, 0}, testsupport::kDefaultStationA, 1, 12, 2002}, RunEnd::SunStaysUpOrDown,
         {"Both stations dark: from 2322 to 1017 UTC on December 1 to 4; ", " on December 6. ",
          "The table stops after December 6: the next day the sun neither rises nor sets at one of the stations."}},
        {"a fault ends the run", {{66.98, 96.892}, testsupport::kDefaultStationB, 1, 12, 2002}, std::nullopt,
         {"The table stops after December 6: the calculation failed on the next day."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<SunRow> rows;
        std::optional<RunEnd> end;
        try {
            end = RunSunTable(c.input, {[&](const SunRow& row) { rows.push_back(row); }, [](std::int32_t) {}}, '.');
        } catch (const runtime::EInvalidOp&) {
            // the rows before the fault stay
        }
        EXPECT_EQ(end, c.end);
        const std::string summary =
            CommonHoursSummary(rows, RunTwilight(rows, c.input.stationA, c.input.stationB), end);
        std::size_t at = 0;
        for (const std::string& words : c.said) {
            const std::size_t found = summary.find(words, at);
            ASSERT_NE(found, std::string::npos) << "\"" << words << "\" in \"" << summary << "\"";
            at = found + words.size();
        }
    }
}

TEST(CommonHoursSummary, AnEmptyTableIsSaidPlainly)
{
    EXPECT_EQ(CommonHoursSummary({}, {}, RunEnd::SunStaysUpOrDown),
              "The sun neither rises nor sets at one of the stations on the first day: there is nothing to compare.");
    EXPECT_EQ(CommonHoursSummary({}, {}, std::nullopt),
              "The calculation failed on the first day: there is nothing to compare.");
}

TEST(CommonHoursSummary, NeverAndAllDayAreSaidSo)
{
    // One station rises as the other sets, and sets as it rises.
    EXPECT_EQ(CommonHoursSummary(RowsOf({{{600, 1800}, {1800, 600}}, {{600, 1800}, {1800, 600}}}), {}, RunEnd::AllRows),
              "The two stations are never dark at the same time. "
              "The two stations are never in daylight at the same time.");
    // A sunrise at the minute of the sunset leaves no daylight.
    EXPECT_EQ(CommonHoursSummary(RowsOf({{{600, 600}, {1200, 1200}}}), {}, RunEnd::YearEnd),
              "Both stations dark: all day on February 15. "
              "The two stations are never in daylight at the same time.");
}

// Hours UTC for a twilight at HHMM, half a minute in so the minute is certain.
double At(int hhmm)
{
    return hhmm / 100 + (hhmm % 100 + 0.5) / 60;
}

CivilTwilight Twilit(int dawn, int dusk)
{
    return {TwilightKind::Times, At(dawn), At(dusk)};
}

// The words of the grey line alone, and of the nights without darkness.
std::string GreyLineWords(const std::vector<DayEvents>& events, const std::vector<RowTwilight>& twilight)
{
    const std::string summary = CommonHoursSummary(RowsOf(events), twilight, RunEnd::AllRows);
    const std::size_t at = std::min(summary.find("Grey line, "), summary.find("The two stations are never in civil"));
    return at == std::string::npos ? summary : summary.substr(at);
}

TEST(CommonHoursSummary, TheGreyLineIsBothStationsInTwilightAtOnce)
{
    const CivilTwilight noDarkness{TwilightKind::NoDarkness, At(100), At(100)};
    const struct {
        const char* why;
        std::vector<DayEvents> events;
        std::vector<RowTwilight> twilight;
        std::string words;
    } cases[] = {
        {"A's dawn meets B's dusk, and A's dusk B's dawn",
         {{{600, 1800}, {1815, 545}}},
         {{Twilit(530, 1830), Twilit(1745, 615)}},
         "Grey line, both stations in civil twilight: station A's dawn with station B's dusk from 0545 to 0600 UTC "
         "on February 15; station A's dusk with station B's dawn from 1800 to 1815 on February 15."},
        {"twilight at both ends, never at once",
         {{{600, 1800}, {1200, 0}}},
         {{Twilit(530, 1830), Twilit(1130, 30)}},
         "The two stations are never in civil twilight at the same time."},
        {"midnight UTC inside the window",
         {{{10, 1200}, {1100, 2350}}},
         {{Twilit(2340, 1230), Twilit(1030, 20)}},
         "Grey line, both stations in civil twilight: station A's dawn with station B's dusk from 2350 to 0010 UTC "
         "on February 15."},
        {"dusk at both ends, then dawn at both",
         {{{700, 1700}, {710, 1710}}},
         {{Twilit(630, 1730), Twilit(640, 1740)}},
         "Grey line, both stations in civil twilight: station A's dawn with station B's dawn from 0640 to 0700 UTC "
         "on February 15; station A's dusk with station B's dusk from 1710 to 1730 on February 15."},
        {"white nights at both ends: the evening's twilight turns into the morning's at solar midnight",
         {{{300, 2300}, {300, 2300}}},
         {{noDarkness, noDarkness}},
         "Grey line, both stations in civil twilight: station A's dawn with station B's dawn from 0100 to 0300 UTC "
         "on February 15; station A's dusk with station B's dusk from 2300 to 0100 on February 15. "
         "Station A has no darkness (twilight all night) on February 15. "
         "Station B has no darkness (twilight all night) on February 15."},
        {"a station the model cannot take has no twilight",
         {{{600, 1800}, {1815, 545}}},
         {{Twilit(530, 1830), std::nullopt}},
         "The two stations are never in civil twilight at the same time."},
        {"folded over the days that agree, a day without the window left out",
         {{{600, 1800}, {1815, 545}}, {{601, 1800}, {1815, 546}}, {{600, 1800}, {1200, 0}},
          {{610, 1800}, {1815, 600}}},
         {{Twilit(530, 1830), Twilit(1745, 615)}, {Twilit(531, 1830), Twilit(1745, 616)},
          {Twilit(530, 1830), Twilit(1130, 30)}, {Twilit(540, 1830), Twilit(1745, 630)}},
         "Grey line, both stations in civil twilight: station A's dawn with station B's dusk from 0546 to 0600 UTC "
         "on February 15 to 16; from 0600 to 0610 on February 18; station A's dusk with station B's dawn from 1800 "
         "to 1815 on February 15 to 16; from 1800 to 1815 on February 18."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GreyLineWords(c.events, c.twilight), c.words);
    }
}

}  // namespace
