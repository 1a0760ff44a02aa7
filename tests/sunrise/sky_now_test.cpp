// What the sky is doing at both stations at a moment and what comes next, at fixed times:
// before, inside and after a grey-line window, across midnight UTC, at the table's end.

#include "sunrise/core/sky_now.h"

#include <gtest/gtest.h>

#include "platform/runtime/utc_clock.h"
#include "tests/support/stations.h"

namespace {

using namespace sunrise;

// Hours UTC for a twilight at HHMM, half a minute in.
double At(int hhmm)
{
    return hhmm / 100 + (hhmm % 100 + 0.5) / 60;
}

struct Day {
    DayEvents events;
    RowTwilight twilight;
};

struct FixedRun {
    SunTableInput input{{0, 0}, {0, 0}, 15, 2, 2027};
    std::vector<SunRow> rows;
    std::vector<RowTwilight> twilight;
};

// Rows from February 15, 2027 on, each the same day.
FixedRun RunOf(const Day& day, int count)
{
    FixedRun run;
    for (int i = 0; i < count; ++i) {
        run.rows.push_back(MakeSunRow(day.events, 2, 15 + i, 46 + i, '.'));
        run.twilight.push_back(day.twilight);
    }
    return run;
}

std::int64_t Moment(const char* text)
{
    return *runtime::ParseUtcTime(text);
}

// A up from 0600 to 1800 in twilight from 0530 and to 1830; B up from 1815 to 0545 in
// twilight from 1745 and to 0615: A's dawn with B's dusk from 0545 to 0600, A's dusk with
// B's dawn from 1800 to 1815, both dark then; three days.
const Day kFacing{{{600, 1800}, {1815, 545}},
                  {CivilTwilight{TwilightKind::Times, At(530), At(1830)},
                   CivilTwilight{TwilightKind::Times, At(1745), At(615)}}};
// A sets at 2330, B at 2350, both in twilight past midnight UTC: the window from 2350 to 0030.
const Day kMidnight{{{700, 2330}, {710, 2350}},
                    {CivilTwilight{TwilightKind::Times, At(630), At(30)},
                     CivilTwilight{TwilightKind::Times, At(640), At(40)}}};

TEST(NowLine, AtFixedTimes)
{
    const struct {
        const char* why;
        const Day& day;
        const char* at;
        const char* line;
    } cases[] = {
        {"before a window, daylight at one end", kFacing, "2027-02-15T12:00Z",
         "Now 1200 UTC: daylight at station A only until 1800 UTC (6 h); next grey line, station A's dusk with "
         "station B's dawn, at 1800 UTC (6 h)."},
        {"inside a window", kFacing, "2027-02-15T18:05:59Z",
         "Now 1805 UTC: both stations dark until 1815 UTC (10 min); grey line now, station A's dusk with station "
         "B's dawn, until 1815 UTC (10 min)."},
        {"after a window, the next one the next morning", kFacing, "2027-02-15T23:30Z",
         "Now 2330 UTC: daylight at station B only until 0545 UTC (6 h 15 min); next grey line, station A's dawn "
         "with station B's dusk, at 0545 UTC (6 h 15 min)."},
        {"just before a window that crosses midnight UTC", kMidnight, "2027-02-15T23:45Z",
         "Now 2345 UTC: daylight at station B only until 2350 UTC (5 min); next grey line, station A's dusk with "
         "station B's dusk, at 2350 UTC (5 min)."},
        {"inside it, after midnight UTC", kMidnight, "2027-02-16T00:10Z",
         "Now 0010 UTC: both stations dark until 0700 UTC (6 h 50 min); grey line now, station A's dusk with "
         "station B's dusk, until 0030 UTC (20 min)."},
        {"the table's last evening", kFacing, "2027-02-17T23:30Z",
         "Now 2330 UTC: daylight at station B only to the end of the table; no grey line in the rest of the "
         "table."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const FixedRun run = RunOf(c.day, 3);
        const auto now = SkyAt(run.input, run.rows, run.twilight, Moment(c.at));
        ASSERT_TRUE(now);
        EXPECT_EQ(NowLine(*now), c.line);
    }
}

TEST(SkyAt, TellsEachStationAndTheNextChange)
{
    const FixedRun run = RunOf(kFacing, 3);
    const struct {
        const char* at;
        StationSky a, b;
        Sky shared;
        bool atA;  // the next change's station
        StationSky to;
        const char* when;
    } cases[] = {
        {"2027-02-15T12:00Z", StationSky::Daylight, StationSky::Night, Sky::OnlyADaylight, false,
         StationSky::Twilight, "2027-02-15T17:45Z"},
        {"2027-02-15T17:50Z", StationSky::Daylight, StationSky::Twilight, Sky::OnlyADaylight, true,
         StationSky::Twilight, "2027-02-15T18:00Z"},
        {"2027-02-15T18:10Z", StationSky::Twilight, StationSky::Twilight, Sky::BothDark, false,
         StationSky::Daylight, "2027-02-15T18:15Z"},
        {"2027-02-16T03:00Z", StationSky::Night, StationSky::Daylight, Sky::OnlyBDaylight, true,
         StationSky::Twilight, "2027-02-16T05:30Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const auto now = SkyAt(run.input, run.rows, run.twilight, Moment(c.at));
        ASSERT_TRUE(now);
        EXPECT_EQ(now->atA, c.a);
        EXPECT_EQ(now->atB, c.b);
        EXPECT_EQ(now->shared, c.shared);
        ASSERT_TRUE(now->nextChange);
        EXPECT_EQ(now->nextChange->atA, c.atA);
        EXPECT_EQ(now->nextChange->to, c.to);
        EXPECT_EQ(UtcMinuteText(now->nextChange->at), c.when);
    }
}

TEST(SkyAt, OnlyWithinTheRunsDays)
{
    const FixedRun run = RunOf(kFacing, 3);
    EXPECT_FALSE(SkyAt(run.input, run.rows, run.twilight, Moment("2027-02-14T23:59Z")));
    EXPECT_FALSE(SkyAt(run.input, run.rows, run.twilight, Moment("2027-02-18T00:00Z")));
    EXPECT_FALSE(SkyAt(run.input, {}, {}, Moment("2027-02-15T12:00Z")));
    const auto first = SkyAt(run.input, run.rows, run.twilight, Moment("2027-02-15T00:00Z"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->row, 0u);
    EXPECT_EQ(first->minute, 0);
    const auto last = SkyAt(run.input, run.rows, run.twilight, Moment("2027-02-17T23:59:59Z"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->row, 2u);
    EXPECT_EQ(last->minute, 1439);
}

TEST(SkyAt, AWhiteNightIsTwilightTillMorning)
{
    // 63 north in June, at both ends: the sun sets, but the night never darkens.
    const SunTableInput input{{63, -10}, {63, -10}, 18, 6, 2027};
    const auto rows = testsupport::CoreSunRows(input);
    const auto twilight = RunTwilight(rows, input.stationA, input.stationB);
    const auto now = SkyAt(input, rows, twilight, Moment("2027-06-18T23:00Z"));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->atA, StationSky::Twilight);
    ASSERT_TRUE(now->nextChange);
    EXPECT_EQ(now->nextChange->to, StationSky::Daylight);  // no night between
}

}  // namespace

namespace {

// What comes next agrees with the sky read at single moments: up to each change the state
// holds, and at it the state is another; across real runs, at moments a few minutes apart.
TEST(SkyAt, EachChangeIsWhereTheStateAtThatMinuteDiffers)
{
    const SunTableInput runs[] = {
        testsupport::kDefaultTableInput,
        {{51.5, 0.1}, {51.5, 0.1}, 10, 11, 2002},
        {{40, -20}, {-35, 150}, 1, 3, 2027},
        {{63, -10}, {40, 75}, 10, 6, 2002},
    };
    for (const SunTableInput& input : runs) {
        SCOPED_TRACE(input.stationA.latitude);
        const auto rows = testsupport::CoreSunRows(input);
        const auto twilight = RunTwilight(rows, input.stationA, input.stationB);
        const auto at = [&](UtcMinute minute) { return SkyAt(input, rows, twilight, minute * 60); };
        const UtcMinute first = *runtime::StartOfDate({input.year, input.month, input.day}) / 60;
        for (UtcMinute minute = first; minute < first + 3 * MinutesPerDay; minute += 37) {
            const auto now = at(minute);
            ASSERT_TRUE(now);
            if (now->sharedUntil) {
                EXPECT_EQ(at(*now->sharedUntil - 1)->shared, now->shared) << UtcMinuteText(minute);
                EXPECT_NE(at(*now->sharedUntil)->shared, now->shared) << UtcMinuteText(minute);
            }
            ASSERT_TRUE(now->nextChange);
            const auto before = at(now->nextChange->at - 1), after = at(now->nextChange->at);
            EXPECT_EQ(before->atA, now->atA) << UtcMinuteText(minute);
            EXPECT_EQ(before->atB, now->atB) << UtcMinuteText(minute);
            EXPECT_EQ(now->nextChange->atA ? after->atA : after->atB, now->nextChange->to) << UtcMinuteText(minute);
            if (now->nextGreyLine) {
                const auto inside = at(now->nextGreyLine->start);
                ASSERT_TRUE(inside->greyLine) << UtcMinuteText(minute);
                EXPECT_EQ(inside->greyLine->atA, now->nextGreyLine->atA);
                EXPECT_FALSE(at(now->nextGreyLine->start - 1)->greyLine &&
                             at(now->nextGreyLine->start - 1)->greyLine->atA == now->nextGreyLine->atA &&
                             at(now->nextGreyLine->start - 1)->greyLine->atB == now->nextGreyLine->atB);
                if (now->nextGreyLine->end) {
                    EXPECT_EQ(inside->greyLine->end, now->nextGreyLine->end) << UtcMinuteText(minute);
                }
            }
        }
    }
}

}  // namespace
