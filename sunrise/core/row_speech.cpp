/*
 * Builds spoken sentences from rows: dates come from the row's numbers with the month named, times
 * from the cell texts as shown. No state is kept, and a month or time of unexpected form is still
 * put into words. The chart's row labels are cut from SpokenDate's result, so its "name, space,
 * day" form matters there too.
 */
#include "row_speech.h"

#include <array>
#include <string_view>

namespace sunrise {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

bool AllDigits(std::string_view text)
{
    // Without this an empty text would pass, as the loop would find nothing to object to.
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "1313" as "13:13"; a time of another shape ("00-6") as it stands.
std::string SpokenTime(std::string_view hhmm)
{
    // Length alone is not enough, since "00-6" has four characters too. The value is not checked:
    // "2410" becomes "24:10".
    if (hhmm.size() == 4 && AllDigits(hhmm))
        return std::string(hhmm.substr(0, 2)) + ":" + std::string(hhmm.substr(2));
    return std::string(hhmm);
}

}  // namespace

std::string SpokenDate(std::int32_t month, std::int32_t day)
{
    // The test also guards the array index, month - 1.
    if (month >= 1 && month <= 12)
        return std::string(kMonthNames[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(day);
    return "month " + std::to_string(month) + ", day " + std::to_string(day);
}

std::string SpokenRowText(const SunRow& row)
{
    // Cell 2, the written date, is left out because the sentence already opens with the date in
    // words.
    const RowCells& cell = row.cells;
    return SpokenDate(row.month, row.day) + ": station A sunrise " + SpokenTime(cell[0]) + ", sunset " +
           SpokenTime(cell[1]) + "; station B sunrise " + SpokenTime(cell[3]) + ", sunset " + SpokenTime(cell[4]) +
           "; day " + cell[5];
}

std::string SpokenTableSummary(const std::vector<SunRow>& rows)
{
    if (rows.empty())
        return "no rows";
    const std::string first = SpokenDate(rows.front().month, rows.front().day);
    if (rows.size() == 1)
        return "1 row, " + first;
    // The span is simply the first and last row as they stand; nothing is sorted or compared.
    return std::to_string(rows.size()) + " rows, " + first + " to " + SpokenDate(rows.back().month, rows.back().day);
}

std::string SpokenRowsCopied(std::size_t rowCount)
{
    if (rowCount == 0)
        return "no rows to copy";
    return std::to_string(rowCount) + (rowCount == 1 ? " row copied" : " rows copied");
}

}  // namespace sunrise
