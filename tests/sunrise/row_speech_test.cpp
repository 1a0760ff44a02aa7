// What a screen reader says for the table's rows and for the outcome of a run.

#include "sunrise/core/row_speech.h"

#include <gtest/gtest.h>

#include "tests/support/stations.h"

namespace {

using sunrise::MakeSunRow;
using sunrise::SpokenRowText;
using sunrise::SpokenTableSummary;
using sunrise::SpokenRowsCopied;

TEST(SpokenRowText, ReadsEachPartInWords)
{
    // Times arrive as packed hhmm numbers and are filled to four characters before the colon goes
    // in, so 11 becomes 0011 and is read as 00:11. A time with a minus sign gets no colon: -6
    // fills to 00-6 and is read just so. A month outside 1 to 12 has no name and falls back to
    // "month 13, day 15", while the day is not checked, as "March 0" shows.
    const struct {
        const char* why;
        sunrise::SunRow row;
        const char* spoken;
    } cases[] = {
        {"the first default row", MakeSunRow({{1313, 11}, {1703, 658}}, 2, 15, 46, '.'),
         "February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset 06:58; day 46"},
        {"a date of two-digit month", MakeSunRow({{735, 1652}, {412, 1941}}, 12, 31, 365, '.'),
         "December 31: station A sunrise 07:35, sunset 16:52; station B sunrise 04:12, sunset 19:41; day 365"},
        {"a month outside the calendar", MakeSunRow({{1313, 11}, {1703, 658}}, 13, 15, 15, '.'),
         "month 13, day 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset 06:58; day 15"},
        {"a negative month", MakeSunRow({{1313, 11}, {1703, 658}}, -5, -10, 15, '.'),
         "month -5, day -10: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset 06:58; day 15"},
        {"odd times are read as they stand", MakeSunRow({{-6, -130}, {1018, 938}}, 3, 0, 59, '.'),
         "March 0: station A sunrise 00-6, sunset -130; station B sunrise 10:18, sunset 09:38; day 59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenRowText(c.row), c.spoken) << c.why;
}

TEST(SpokenRowText, EveryDefaultRowHasItsDateAndDayInWords)
{
    const auto rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    EXPECT_EQ(SpokenRowText(rows.front()).substr(0, 12), "February 15:");
    // The run starts at day number 46 and has 32 rows, so its last row is day 46 + 31 = 77.
    EXPECT_EQ(SpokenRowText(rows.back()),
              "March 18: station A sunrise 12:37, sunset 00:39; station B sunrise 17:48, sunset 06:05; day 77");
}

TEST(SpokenTableSummary, CountsTheRowsAndNamesTheirDates)
{
    const auto rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    EXPECT_EQ(SpokenTableSummary(rows), "32 rows, February 15 to March 18");
    // One row gives the singular and a single date instead of a range; an empty list has no first
    // or last row to name.
    EXPECT_EQ(SpokenTableSummary({rows.front()}), "1 row, February 15");
    EXPECT_EQ(SpokenTableSummary({}), "no rows");
}

TEST(SpokenRowsCopied, CountsTheRows)
{
    EXPECT_EQ(SpokenRowsCopied(32), "32 rows copied");
    EXPECT_EQ(SpokenRowsCopied(1), "1 row copied");
    // Zero has its own wording instead of "0 rows copied".
    EXPECT_EQ(SpokenRowsCopied(0), "no rows to copy");
}

}  // namespace
