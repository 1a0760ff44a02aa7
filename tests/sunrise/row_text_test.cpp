/*
 * Checks how one table row becomes a line of text: packed times are zero-filled, the cells are
 * joined with fixed runs of spaces, and the line records where each cell lies. Most tests go
 * through RowText, which chains MakeSunRow and RowLine, so they cover filling and layout together.
 * Only the date field changes its width to suit its content, and that shifts everything to its
 * right.
 */
#include "sunrise/core/row_text.h"

#include <gtest/gtest.h>

#include "sunrise/core/solar_events.h"

namespace {

using namespace sunrise;

TEST(ZeroFillTime, FillsToFourCharactersCountingTheSign)
{
    // The fill goes in front of the whole text, sign included, so -6 becomes 00-6. A text already
    // four characters or longer is left whole, never cut.
    const struct {
        double hhmm;
        const char* text;
    } cases[] = {
        {0, "0000"}, {5, "0005"}, {45, "0045"}, {612, "0612"}, {1805, "1805"},
        {2400, "2400"}, {-6, "00-6"}, {-130, "-130"}, {12345, "12345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeroFillTime(c.hhmm, '.'), c.text) << c.hhmm;
}

// A row's line as the list draws it.
std::string RowText(const DayEvents& events, int month, int day, int dayNumber)
{
    return RowLine(MakeSunRow(events, month, day, dayNumber, '.').cells).text;
}

TEST(RowLine, FillsTheDateAtItsRightEndToSevenSixOrFiveCharacters)
{
    const struct {
        int month, day;
        const char* date;
    } cases[] = {
        {1, 1, "1/1    "},  {2, 5, "2/5    "},  {1, 15, "1/15  "},  {10, 1, "10/1  "},
        {3, -5, "3/-5  "},  {2, 15, "2/15  "},  {12, 31, "12/31"},  {13, 46, "13/46"},
        {13, 100, "13/100"}, {-5, -10, "-5/-10"},
    };
    for (const auto& c : cases) {
        const std::string row = RowText({{611, 1818}, {611, 1818}}, c.month, c.day, 5);
        // The date starts at 28 = 4 + 10 + 4 + 10. The 11 extra characters are the ten-space gap
        // and the first digit of 0611, which pins where the fill ends.
        EXPECT_EQ(row.substr(28, std::string(c.date).size() + 11), c.date + std::string(10, ' ') + "0")
            << c.month << "/" << c.day;
    }
}

TEST(RowLine, EachCellIsWhereTheLineShowsIt)
{
    const SunRow row = MakeSunRow({{-6, 11}, {1703, 658}}, 12, 5, 339, ',');
    const RowCells expected = {"00-6", "0011", "12/5", "1703", "0658", "339"};
    EXPECT_EQ(row.cells, expected);
    const layout::ListLine line = RowLine(row.cells);
    ASSERT_EQ(line.cells.size(), RowCellCount);
    // A cell's span covers its own text only: the date is found as 12/5, without the two spaces
    // that fill its field.
    for (std::size_t i = 0; i < RowCellCount; ++i)
        EXPECT_EQ(line.text.substr(line.cells[i].start, line.cells[i].length), expected[i]) << i;
    EXPECT_EQ(line.cells[5].start + line.cells[5].length, line.text.size());
}

TEST(RowLine, FirstWorkedRowIs77Characters)
{
    // 4 + 10 + 4 + 10 + 4 + 12 + 4 + 10 + 4 + 13 + 2 = 77, where the 12 is two spaces of date fill
    // and the ten-space gap.
    const std::string row = RowText({{1313, 11}, {1703, 658}}, 2, 15, 46);
    EXPECT_EQ(row, "1313" + std::string(10, ' ') + "0011" + std::string(10, ' ') + "2/15" +
                       std::string(12, ' ') + "1703" + std::string(10, ' ') + "0658" +
                       std::string(13, ' ') + "46");
    EXPECT_EQ(row.size(), 77u);
    EXPECT_EQ(row.substr(28, 4), "2/15");  // columns 29 to 32
    EXPECT_EQ(row.substr(75), "46");       // columns 76 and 77
}

TEST(RowLine, RowDated3_1Is78Characters)
{
    // A three-character date takes four spaces of fill, not two, so 14 spaces follow it and the
    // line grows by one.
    const std::string row = RowText({{1259, 24}, {1723, 637}}, 3, 1, 60);
    EXPECT_EQ(row, "1259" + std::string(10, ' ') + "0024" + std::string(10, ' ') + "3/1" +
                       std::string(14, ' ') + "1723" + std::string(10, ' ') + "0637" +
                       std::string(13, ' ') + "60");
    EXPECT_EQ(row.size(), 78u);
}

TEST(RowLine, DayNumberFollowsThirteenSpacesWithoutFill)
{
    for (int dayNumber : {5, 46, 366}) {
        const std::string row = RowText({{611, 1818}, {611, 1818}}, 12, 31, dayNumber);
        const std::string tail = std::string(13, ' ') + std::to_string(dayNumber);
        EXPECT_EQ(row.substr(row.size() - tail.size()), tail);
        // A character other than a space before the tail proves there are exactly thirteen spaces,
        // not more.
        EXPECT_NE(row[row.size() - tail.size() - 1], ' ');
    }
    // A date of one digit each side widens its field by two characters.
    const DayEvents times{{611, 1818}, {611, 1818}};
    EXPECT_EQ(RowText(times, 1, 1, 366).size(), RowText(times, 12, 31, 366).size() + 2);
}

}  // namespace
