// What two stations share over a run: each day's stretches and grey-line coincidences against
// a minute-by-minute count, and the run in words.

#include "sunrise/core/common_hours.h"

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

struct StationsRun {
    const char* why;
    SunTableInput input;
};

// Each input is station A, station B, day, month, year, and each station is latitude then
// longitude with west positive: 10, 11, 2002 starts on November 10, and -139.7 lies in the far
// east.
const StationsRun kRuns[] = {
    {"the defaults: station A's day spans midnight UTC", testsupport::kDefaultTableInput},
    {"the same meridian, opposite hemispheres", {{40, 0}, {-40, 0}, 1, 6, 2002}},
    {"opposite sides of the earth", {{50, 0}, {-50, 180}, 1, 3, 2003}},
    {"the same station twice", {{51.5, 0.1}, {51.5, 0.1}, 10, 11, 2002}},
    {"far east and far west, the run's last day 366", {{35, -139.7}, {37.8, 122.4}, 15, 12, 2004}},
    {"near the polar circle until the sun stops rising", {{67, 0}, testsupport::kDefaultStationA, 1, 12, 2002}},
};

TEST(ShareDays, EachDayIsCutWhereTheSunRisesOrSetsAndEveryMinuteIsCounted)
{
    for (const StationsRun& run : kRuns) {
        SCOPED_TRACE(run.why);
        const std::vector<SunRow> rows = testsupport::CoreSunRows(run.input);
        // Without this an empty run would pass, since the loop below would check nothing.
        ASSERT_FALSE(rows.empty());
        const std::vector<DayShare> days = ShareDays(rows);
        ASSERT_EQ(days.size(), rows.size());
        for (std::size_t d = 0; d < days.size(); ++d) {
            SCOPED_TRACE(rows[d].cells[2]);
            EXPECT_EQ(days[d].month, rows[d].month);
            EXPECT_EQ(days[d].day, rows[d].day);
            const auto& stretches = days[d].stretches;
            ASSERT_FALSE(stretches.empty());
            // Together these checks make the stretches tile the day: the first starts at 0, each
            // later one starts where its neighbour ended, none is empty and the last ends at
            // MinutesPerDay. Because neighbours must also differ in sky, a needless cut fails too.
            EXPECT_EQ(stretches.front().start, 0);
            EXPECT_EQ(stretches.back().end, MinutesPerDay);
            for (std::size_t s = 0; s < stretches.size(); ++s) {
                EXPECT_LT(stretches[s].start, stretches[s].end);
                if (s > 0) {
                    EXPECT_EQ(stretches[s].start, stretches[s - 1].end);
                    EXPECT_NE(stretches[s].sky, stretches[s - 1].sky);  // neighbours differ
                }
                // ASSERT leaves the test at the first wrong minute, where EXPECT would report
                // every wrong minute of the stretch.
                for (int minute = stretches[s].start; minute < stretches[s].end; ++minute)
                    ASSERT_EQ(stretches[s].sky, CountedSky(rows[d], minute)) << "minute " << minute;
            }
            // Every pair of events at most half an hour apart, and no other.
            const int times[2][2] = {
                {*MinuteOfDay(rows[d].events.stationA.sunrise), *MinuteOfDay(rows[d].events.stationA.sunset)},
                {*MinuteOfDay(rows[d].events.stationB.sunrise), *MinuteOfDay(rows[d].events.stationB.sunset)}};
            std::size_t close = 0;
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b) {
                    const int apart = std::abs(times[0][a] - times[1][b]);
                    // The gap is taken the shorter way round the clock: minutes 1430 and 10 differ
                    // by 1420, but are 1440 - 1420 = 20 apart across midnight and so count as
                    // close. The comparison adds 1 or 0.
                    close += std::min(apart, MinutesPerDay - apart) <= GreyLineMinutes;
                }
            EXPECT_EQ(days[d].greyLines.size(), close);
            for (const GreyLine& line : days[d].greyLines) {
                // The comparison serves as an index: false picks element 0, the sunrise, and true
                // picks element 1, the sunset.
                EXPECT_EQ(line.minuteAtA, times[0][line.atA == SunEvent::Sunset]);
                EXPECT_EQ(line.minuteAtB, times[1][line.atB == SunEvent::Sunset]);
            }
        }
    }
}

TEST(ShareDays, TheDefaultsFirstDay)
{
    // A's daylight runs past midnight, so the day both opens and closes with BothDaylight. Those
    // two stretches stay apart because a day is always cut at minute 0.
    const std::vector<DayShare> days = ShareDays(testsupport::CoreSunRows(testsupport::kDefaultTableInput));
    // A: up 1313 to 0011; B: up 1703 to 0658.
    const std::vector<std::tuple<int, int, Sky>> expected = {
        {0, 11, Sky::BothDaylight},   {11, 418, Sky::OnlyBDaylight},  {418, 793, Sky::BothDark},
        {793, 1023, Sky::OnlyADaylight}, {1023, 1440, Sky::BothDaylight},
    };
    std::vector<std::tuple<int, int, Sky>> got;
    for (const Stretch& s : days.front().stretches)
        got.emplace_back(s.start, s.end, s.sky);
    EXPECT_EQ(got, expected);
    // The closest pair is A's sunrise at 793 and B's sunrise at 1023, 230 minutes apart.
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
    // Over the first six days each end of the darkness moves exactly five minutes, which still
    // folds. The times given hold on all of those days: the latest start, 0703, and the earliest
    // end, 1308. Daylight is folded separately, so the jump on February 21 does not split it.
    EXPECT_EQ(CommonHoursSummary(rows, RunEnd::AllRows),
              "Both stations dark: from 0703 to 1308 UTC on February 15 to 20; from 0703 to 1200 on February 21. "
              "Both stations in daylight: from 1703 to 0011 UTC on February 15 to 21. "
              "No sunrise or sunset at one station within 30 minutes of one at the other.");
}

TEST(CommonHoursSummary, TellsTheRun)
{
    // An empty `end` stands for a run cut off by a fault. The last two cases both stop after
    // December 6, so only `end` tells the summary which closing sentence to use.
    const struct {
        const char* why;
        SunTableInput input;
        std::optional<RunEnd> end;
        std::vector<std::string> said;  // in this order
    } cases[] = {
        {"the defaults", testsupport::kDefaultTableInput, RunEnd::AllRows,
         {"Both stations dark: from 0658 to 1310 UTC on February 15 to 18; from ", " on March 18. ",
          "Both stations in daylight: from 1707 to 0011 UTC on February 15 to 18; from ", " on March 17 to 18. ",
          "No sunrise or sunset at one station within 30 minutes of one at the other."}},
        {"the same station twice: daylight and darkness are the same, every event coincides",
         {{51.5, 0.1}, {51.5, 0.1}, 10, 11, 2002}, RunEnd::AllRows,
         {"Both stations dark: from ", " UTC on November 10 to ",
          "Grey line within 30 minutes: station A's sunrise and station B's sunrise on November 10 to December 11 (",
          "; station A's sunset and station B's sunset on November 10 to December 11 ("}},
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
            // Rows reach the callback as they are made, so if the run throws, `rows` keeps the
            // days before the fault and `end` stays empty, as CommonHoursSummary expects for a
            // failed calculation.
            end = RunSunTable(c.input, {[&](const SunRow& row) { rows.push_back(row); }, [](std::int32_t) {}}, '.');
        } catch (const runtime::EInvalidOp&) {
            // the rows before the fault stay
        }
        EXPECT_EQ(end, c.end);
        const std::string summary = CommonHoursSummary(rows, end);
        // The search resumes after each match, which enforces the order and leaves the text
        // between the fragments free.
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
    // With no row there is no last date to name, so the wording depends on `end` alone.
    EXPECT_EQ(CommonHoursSummary({}, RunEnd::SunStaysUpOrDown),
              "The sun neither rises nor sets at one of the stations on the first day: there is nothing to compare.");
    EXPECT_EQ(CommonHoursSummary({}, std::nullopt),
              "The calculation failed on the first day: there is nothing to compare.");
}

// In the first case A is up from 0600 to 1800 and B from 1800 to 0600. As the set minute is
// already dark, the two days meet without overlap or gap, and the two equal dates fold into one
// range. In the second case neither station has daylight, so the darkness lasts all day, and the
// events, 360 minutes apart, are too far from each other for a grey line.
TEST(CommonHoursSummary, NeverAndAllDayAreSaidSo)
{
    // One station rises as the other sets, and sets as it rises.
    EXPECT_EQ(CommonHoursSummary(RowsOf({{{600, 1800}, {1800, 600}}, {{600, 1800}, {1800, 600}}}), RunEnd::AllRows),
              "The two stations are never dark at the same time. "
              "The two stations are never in daylight at the same time. "
              "Grey line within 30 minutes: station A's sunrise and station B's sunset on February 15 to 16 "
              "(0600 and 0600 on February 15); station A's sunset and station B's sunrise on February 15 to 16 "
              "(1800 and 1800 on February 15).");
    // A sunrise at the minute of the sunset leaves no daylight.
    EXPECT_EQ(CommonHoursSummary(RowsOf({{{600, 600}, {1200, 1200}}}), RunEnd::YearEnd),
              "Both stations dark: all day on February 15. "
              "The two stations are never in daylight at the same time. "
              "No sunrise or sunset at one station within 30 minutes of one at the other.");
}

}  // namespace
