// What a screen reader says for the table's rows and for the outcome of a run.

#include "sunrise/core/row_speech.h"

#include <gtest/gtest.h>

#include "tests/support/stations.h"

namespace {

using sunrise::SpokenRowText;
using sunrise::SpokenTableSummary;
using sunrise::SpokenRowsCopied;

TEST(SpokenRowText, ReadsEachPartInWords)
{
    const struct {
        const char* why;
        const char* row;
        const char* spoken;
    } cases[] = {
        {"the first default row",
         "1313          0011          2/15            1703          0658             46",
         "February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset 06:58; day 46"},
        {"a date of two-digit month", "0735          1652          12/31           0412          1941             365",
         "December 31: station A sunrise 07:35, sunset 16:52; station B sunrise 04:12, sunset 19:41; day 365"},
        {"a month outside the calendar",
         "1313          0011          13/15           1703          0658             15",
         "month 13, day 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset 06:58; day 15"},
        {"odd times are read as they stand", "00-6          -130          3/0             1018          0938             59",
         "March 0: station A sunrise 00-6, sunset -130; station B sunrise 10:18, sunset 09:38; day 59"},
        {"not a table row", "an earlier table", "an earlier table"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenRowText(c.row), c.spoken) << c.why;
}

TEST(SpokenRowText, EveryDefaultRowHasItsDateAndDayInWords)
{
    const auto rows = testsupport::CoreRows(testsupport::kDefaultTableInput);
    EXPECT_EQ(SpokenRowText(rows.front()).substr(0, 12), "February 15:");
    EXPECT_EQ(SpokenRowText(rows.back()),
              "March 18: station A sunrise 12:37, sunset 00:39; station B sunrise 17:48, sunset 06:05; day 77");
}

TEST(SpokenTableSummary, CountsTheRowsAndNamesTheirDates)
{
    const auto rows = testsupport::CoreRows(testsupport::kDefaultTableInput);
    EXPECT_EQ(SpokenTableSummary(rows.size(), rows.front(), rows.back()), "32 rows, February 15 to March 18");
    EXPECT_EQ(SpokenTableSummary(1, rows.front(), rows.front()), "1 row, February 15");
    EXPECT_EQ(SpokenTableSummary(0, "", ""), "no rows");
}

TEST(SpokenRowsCopied, CountsTheRows)
{
    EXPECT_EQ(SpokenRowsCopied(32), "32 rows copied");
    EXPECT_EQ(SpokenRowsCopied(1), "1 row copied");
    EXPECT_EQ(SpokenRowsCopied(0), "no rows to copy");
}

}  // namespace
