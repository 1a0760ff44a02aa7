/*
 * Checks the table that RunSunTable produces by running it with callbacks that collect the rows,
 * the day field's value and the reason the run ended. Each collected row is reduced to a short
 * "m/d#n" text, and helpers build the expected list in the same form, so calendar cases compare as
 * plain string lists. Where the times matter, the whole row is compared with one made from known
 * or separately computed event times. The leap flag, the first day number and the reading of the
 * input texts are tested directly, without a run.
 */
#include "sunrise/core/sun_table.h"

#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/expect_error.h"
#include "tests/support/stations.h"

#include "platform/runtime/errors.h"
#include "sunrise/core/row_text.h"

namespace {

using namespace sunrise;

const Station kStationA = testsupport::kDefaultStationA;
const Station kStationB = testsupport::kDefaultStationB;

// A row's line as the list draws it, from the event times and the date.
std::string RowText(const DayEvents& events, std::int32_t month, std::int32_t day, std::int32_t dayNumber, char separator)
{
    return testsupport::LineOf(MakeSunRow(events, month, day, dayNumber, separator));
}

// What one run leaves: the rows in order, the day field's last written value, and why it ended.
struct TableRun {
    std::vector<std::string> rows;
    std::optional<std::int32_t> listedDay;  // empty: never written, the field keeps its text
    // Keeps each value written to the day field in order, so a test can tell a field that followed
    // the rows from one that was only set at the end.
    std::vector<std::int32_t> recorded;
    RunEnd end = RunEnd::AllRows;
};

// The result exists only if the run returns. When RunSunTable throws, the rows collected here are
// lost with the local variable, so the fault test passes its own callbacks instead.
TableRun RunTable(const SunTableInput& input)
{
    TableRun run;
    run.end = RunSunTable(input, {[&](const SunRow& row) { run.rows.push_back(testsupport::LineOf(row)); },
                        [&](std::int32_t day) {
                            run.listedDay = day;
                            run.recorded.push_back(day);
                        }}, '.');
    return run;
}

SunTableInput Input(std::int32_t month, std::int32_t day, std::int32_t year, Station a = kStationA,
                    Station b = kStationB)
{
    // The parameters come month first, but the struct takes day before month. All three are
    // integers, so the compiler would accept a swap without a word.
    return {a, b, day, month, year};
}

// The date and day number of a row, as "m/d#n": its 5th and 12th elements.
std::string DateAndDay(const std::string& row)
{
    // Splitting at white space makes the result independent of the column padding. A row with
    // 1313, 0011, 2/15, 1703, 0658 and 46 yields "2/15#46" from its third and sixth words.
    std::istringstream in(row);
    std::string aRise, aSet, date, bRise, bSet, dayNumber;
    in >> aRise >> aSet >> date >> bRise >> bSet >> dayNumber;
    return date + "#" + dayNumber;
}

std::vector<std::string> DatesAndDays(const TableRun& run)
{
    std::vector<std::string> out;
    for (const auto& row : run.rows)
        out.push_back(DateAndDay(row));
    return out;
}

// "m/d#n" for a run of consecutive days in one month.
std::vector<std::string> Days(int month, int firstDay, int lastDay, int firstNumber)
{
    // Day and day number advance together: Days(2, 15, 28, 46) runs from "2/15#46" to "2/28#59",
    // 14 entries. A month change therefore needs a second call, joined to the first.
    std::vector<std::string> out;
    for (int d = firstDay; d <= lastDay; ++d)
        out.push_back(std::to_string(month) + "/" + std::to_string(d) + "#" + std::to_string(firstNumber + d - firstDay));
    return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(LeapFlag, EveryFourthYearWithoutACenturyRule)
{
    // 1900 and 2100 count as leap years here, unlike in the Gregorian calendar. The negative years
    // check that -4 and INT_MIN pass as multiples of 4 while -1 does not.
    for (int year : {2000, 1900, 2100, 2004, 0, -4, INT_MIN})
        EXPECT_EQ(LeapFlag(year), 1) << year;
    for (int year : {2002, -1, 2001, INT_MAX})
        EXPECT_EQ(LeapFlag(year), 0) << year;
}

TEST(FirstDayNumber, OffsetPlusDayPlusLeapAfterFebruary)
{
    // The leap day is added only for months after February: 3/1 gives 59 + 1 + 1 = 61 in a leap
    // year, but 2/29 gives 31 + 29 = 60. Month 13 has no offset yet still takes the leap day (15 +
    // 1 = 16), and months 0 and below take neither. Days out of range are simply added, so 3/-5
    // gives 54.
    const struct {
        int month, day, leap, first;
    } cases[] = {
        {2, 15, 0, 46}, {3, 1, 1, 61}, {3, 1, 0, 60}, {12, 1, 0, 335}, {12, 1, 1, 336},
        {2, 29, 1, 60}, {13, 15, 0, 15}, {13, 15, 1, 16}, {0, 15, 1, 15}, {-5, 15, 1, 15},
        {3, 0, 0, 59}, {3, -5, 0, 54}, {12, 40, 1, 375}, {1, 40, 0, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstDayNumber(c.month, c.day, c.leap), c.first) << c.month << "/" << c.day;
}

TEST(RunSunTable, DefaultInputsGiveThe32RowsOfFebruaryAndMarch)
{
    const TableRun run = RunTable(Input(2, 15, 2002));
    ASSERT_EQ(run.rows.size(), 32u);
    EXPECT_EQ(DatesAndDays(run), Join(Days(2, 15, 28, 46), Days(3, 1, 18, 60)));
    // Times are numbers in HHMM form, so 11 is drawn as 0011 and 658 as 0658. Each pair belongs to
    // one station, in the order the row shows them.
    EXPECT_EQ(run.rows[0], RowText({{1313, 11}, {1703, 658}}, 2, 15, 46, '.'));
    EXPECT_EQ(run.rows[0].size(), 77u);
    EXPECT_EQ(run.rows[14], RowText({{1259, 24}, {1723, 637}}, 3, 1, 60, '.'));
    // One character longer than the first row although "3/1" is shorter than "2/15": the
    // three-character date is followed by 14 spaces instead of 12.
    EXPECT_EQ(run.rows[14].size(), 78u);
    EXPECT_EQ(run.rows[31], RowText({{1237, 39}, {1748, 605}}, 3, 18, 77, '.'));
    EXPECT_EQ(run.listedDay, 77);
    // The day field follows every row.
    std::vector<std::int32_t> expected;
    for (int n = 46; n <= 77; ++n)
        expected.push_back(n);
    EXPECT_EQ(run.recorded, expected);
}

TEST(RunSunTable, Calendar)
{
    // A row numbered 366 or more is still listed, but it ends the run and leaves the day field
    // alone. From 12/1/2002 the rows go from 335 to 366 while the field stops at 365; from
    // 12/31/2004 the first row is already 366, so the field is never written. Otherwise these runs
    // stop at 32 rows, such as 1 + 28 + 3 from 1/31.
    const struct {
        const char* why;
        int month, day, year;
        std::vector<std::string> rows;
        std::optional<std::int32_t> listedDay;
    } cases[] = {
        {"leap year: February has 29 days", 2, 15, 2004,
         Join(Days(2, 15, 29, 46), Days(3, 1, 17, 61)), 77},
        {"29 February of a leap year", 2, 29, 2004, Join(Days(2, 29, 29, 60), Days(3, 1, 31, 61)), 91},
        {"29 February of a common year is listed as 3/1", 2, 29, 2002,
         Join(Days(3, 1, 31, 60), Days(4, 1, 1, 91)), 91},
        {"3/1 of a leap year", 3, 1, 2004, Join(Days(3, 1, 31, 61), Days(4, 1, 1, 92)), 92},
        {"3/1 of a common year", 3, 1, 2002, Join(Days(3, 1, 31, 60), Days(4, 1, 1, 91)), 91},
        {"12/1 common: ends at 1/1 with day number 366", 12, 1, 2002,
         Join(Days(12, 1, 31, 335), Days(1, 1, 1, 366)), 365},
        {"12/1 leap: 31 rows", 12, 1, 2004, Days(12, 1, 31, 336), 365},
        {"11/30 leap: 32 rows to 12/31", 11, 30, 2004, Join(Days(11, 30, 30, 335), Days(12, 1, 31, 336)), 365},
        {"12/31 common: two rows", 12, 31, 2002, Join(Days(12, 31, 31, 365), Days(1, 1, 1, 366)), 365},
        {"12/31 leap: one row, day field untouched", 12, 31, 2004, Days(12, 31, 31, 366), std::nullopt},
        {"12/40 common: one row dated 1/1", 12, 40, 2002, Days(1, 1, 1, 374), std::nullopt},
        {"12/40 leap", 12, 40, 2004, Days(1, 1, 1, 375), std::nullopt},
        {"1/31 rolls into February", 1, 31, 2002,
         Join(Join(Days(1, 31, 31, 31), Days(2, 1, 28, 32)), Days(3, 1, 3, 60)), 62},
        {"3/0 lists a day zero", 3, 0, 2002, Days(3, 0, 31, 59), 90},
        {"3/-5 counts up through zero", 3, -5, 2002, Days(3, -5, 26, 54), 85},
        {"1/40: the day number takes no part in the rollover", 1, 40, 2002,
         Join(Days(2, 1, 28, 40), Days(3, 1, 4, 68)), 71},
        {"month 13 never rolls over", 13, 15, 2002, Days(13, 15, 46, 15), 46},
        {"month 13 takes the leap flag", 13, 15, 2004, Days(13, 15, 46, 16), 47},
        {"month 0: no offset, no leap flag, no rollover", 0, 15, 2004, Days(0, 15, 46, 15), 46},
        {"negative month", -5, 15, 2002, Days(-5, 15, 46, 15), 46},
    };
    for (const auto& c : cases) {
        // Adds the case's description to a failure message, since the loop would otherwise not
        // show which start date failed.
        SCOPED_TRACE(c.why);
        const TableRun run = RunTable(Input(c.month, c.day, c.year));
        EXPECT_EQ(DatesAndDays(run), c.rows);
        EXPECT_EQ(run.listedDay, c.listedDay);
    }
}

TEST(RunSunTable, RolledOverRowsAreComputedFromTheCountersBeforeTheRollover)
{
    const TableRun run = RunTable(Input(1, 31, 2002));
    ASSERT_GE(run.rows.size(), 3u);
    // Both calls use day number 32 and differ only in the date passed: 1/32, as the counters stand
    // before the rollover, or 2/1, as the row is finally dated.
    const auto fromOldMonth = ComputeDayEvents(32, 1, 32, kStationA, kStationB);
    const auto fromNewMonth = ComputeDayEvents(32, 2, 1, kStationA, kStationB);
    ASSERT_TRUE(fromOldMonth && fromNewMonth);
    EXPECT_EQ(run.rows[1], RowText(*fromOldMonth, 2, 1, 32, '.'));
    // Shows that the two dates give different rows. Without this, the equality above would also
    // hold for code that rolled over before computing.
    EXPECT_NE(run.rows[1], RowText(*fromNewMonth, 2, 1, 32, '.'));
    EXPECT_EQ(run.rows[2], RowText(*ComputeDayEvents(33, 2, 2, kStationA, kStationB), 2, 2, 33, '.'));

    // A start day past the month's end: computed as entered, dated after the rollover.
    const TableRun late = RunTable(Input(4, 31, 2002));
    ASSERT_FALSE(late.rows.empty());
    // Day number 90 + 31 = 121 goes with 4/31 in the computation, while the row itself reads 5/1.
    EXPECT_EQ(late.rows[0], RowText(*ComputeDayEvents(121, 4, 31, kStationA, kStationB), 5, 1, 121, '.'));
}

TEST(RunSunTable, PolarStops)
{
    // A station at a pole stops the first pass: no row, day field untouched.
    const TableRun pole = RunTable(Input(2, 15, 2002, {90, 0}));
    EXPECT_TRUE(pole.rows.empty());
    EXPECT_EQ(pole.listedDay, std::nullopt);
    EXPECT_EQ(pole.end, RunEnd::SunStaysUpOrDown);

    // Polar night arrives on 12/7: six rows stay.
    const TableRun arctic = RunTable(Input(12, 1, 2002, {67, 0}, kStationA));
    EXPECT_EQ(DatesAndDays(arctic), Days(12, 1, 6, 335));
    EXPECT_EQ(arctic.listedDay, 340);
    // The first four characters are the first time of station A, here the arctic one, on its last
    // listed day, 12/6.
    EXPECT_EQ(arctic.rows[5].substr(0, 4), "0938");
    EXPECT_EQ(arctic.end, RunEnd::SunStaysUpOrDown);
}

TEST(RunSunTable, SaysWhyItEnded)
{
    EXPECT_EQ(RunTable(testsupport::kDefaultTableInput).end, RunEnd::AllRows);
    const TableRun yearEnd = RunTable(Input(12, 20, 2002));
    EXPECT_EQ(yearEnd.rows.size(), 13u);  // day numbers 354 (12/20) to 366 (1/1)
    EXPECT_EQ(yearEnd.end, RunEnd::YearEnd);
}

TEST(RunSunTable, AFaultKeepsTheRowsListedBeforeIt)
{
    // Declared outside the action so that the rows survive the exception and can be checked after
    // it.
    TableRun run;
    testsupport::ExpectError<runtime::EInvalidOp>(
        [&] {
            RunSunTable(Input(12, 1, 2002, {66.98, 96.892}),
                        {[&](const SunRow& row) { run.rows.push_back(testsupport::LineOf(row)); },
                         [&](std::int32_t day) { run.listedDay = day; }},
                        '.');
        },
        "Invalid floating point operation", "on 12/7");
    EXPECT_EQ(DatesAndDays(run), Days(12, 1, 6, 335));
    EXPECT_EQ(run.listedDay, 340);

    // Here the fault comes in the first pass, before any callback has run, so both the list and
    // the day field must stay untouched.
    TableRun first;
    EXPECT_THROW(RunSunTable(Input(3, 20, 2002, {89.5, 96.892}),
                             {[&](const SunRow& row) { first.rows.push_back(testsupport::LineOf(row)); },
                              [&](std::int32_t day) { first.listedDay = day; }}, '.'),
                 runtime::EInvalidOp);
    EXPECT_TRUE(first.rows.empty());
    EXPECT_EQ(first.listedDay, std::nullopt);
}

TEST(RunSunTable, AbsurdNumbersEndInAResultOrANamedFault)
{
    EXPECT_THROW(RunTable(Input(2, 15, 2002, {1e300, 96.892})), runtime::EInvalidOp);
    EXPECT_THROW(RunTable(Input(2, 15, 2002, {33.01, 1e308})), runtime::EOverflow);
    // Year 0 is a leap year like any multiple of 4.
    EXPECT_EQ(DatesAndDays(RunTable(Input(2, 15, 0))), Join(Days(2, 15, 29, 46), Days(3, 1, 17, 61)));
    // Counters at the end of the 32-bit range wrap instead of overflowing; every row is
    // still made of times, a date and a day number.
    for (int day : {INT_MAX, INT_MIN, INT_MAX - 20}) {
        SCOPED_TRACE(day);
        const TableRun run = RunTable(Input(2, day, 2002));
        // With wrapped counters only the limits are checked: at least one row, and no more than
        // the usual 32.
        EXPECT_GE(run.rows.size(), 1u);
        EXPECT_LE(run.rows.size(), 32u);
        // The permitted characters include the minus sign, because wrapped days and day numbers
        // can be negative. Letters or a decimal point, as in a badly formatted number, fail the
        // check.
        for (const auto& row : run.rows)
            EXPECT_EQ(row.find_first_not_of("0123456789-/ "), std::string::npos) << row;
    }
}

TEST(ReadSunTableInput, ReadsInOrderAndReportsTheFirstFieldThatFails)
{
    const SunTableTexts& defaults = testsupport::kDefaultTableTexts;
    const SunTableInput input = ReadSunTableInput(defaults, '.');
    // The coordinates are compared without a tolerance, so the text must read as exactly the value
    // of the literal.
    EXPECT_EQ(input.stationA.longitude, 96.892);
    EXPECT_EQ(input.stationB.longitude, 176.5);
    EXPECT_EQ(input.stationA.latitude, 33.01);
    EXPECT_EQ(input.stationB.latitude, -43.83);
    EXPECT_EQ(input.day, 15);
    EXPECT_EQ(input.month, 2);
    EXPECT_EQ(input.year, 2002);

    // Takes the texts by value and returns "no error" if reading succeeds, so a missing error
    // shows up as a wrong message. The messages carry no final period here, though the window's
    // error box shows one.
    auto failure = [](SunTableTexts texts, char separator) {
        return testsupport::ErrorMessageOf([&] { ReadSunTableInput(texts, separator); });
    };
    // Two fields are spoiled at once, so the message reveals which is read first. Resetting to the
    // defaults before each case keeps an earlier bad field from answering for a later one.
    SunTableTexts t = defaults;
    t.stationALatitude = "abc";
    t.stationBLongitude = "xyz";
    EXPECT_EQ(failure(t, '.'), "'xyz' is not a valid floating point value");  // Edit10 before Edit2
    t = defaults;
    t.day = "first";
    t.month = "Feb";
    EXPECT_EQ(failure(t, '.'), "'first' is not a valid integer value");  // day before month
    t = defaults;
    t.year = "";
    EXPECT_EQ(failure(t, '.'), "'' is not a valid integer value");
    t = defaults;
    t.stationBLatitude = "1E400";
    t.day = "abc";
    EXPECT_EQ(failure(t, '.'), "Floating point overflow");  // coordinates are read first
    // With a comma separator the default texts are refused and comma texts read.
    EXPECT_EQ(failure(defaults, ','), "'96.892' is not a valid floating point value");
    // The texts are positional: longitude of A, longitude of B, latitude of A, latitude of B, then
    // day, month and year.
    const SunTableInput comma =
        ReadSunTableInput({"96,892", "176,5", "33,01", "-43,83", "15", "2", "2002"}, ',');
    EXPECT_EQ(comma.stationA.longitude, 96.892);
    EXPECT_EQ(comma.stationB.latitude, -43.83);
}

}  // namespace
