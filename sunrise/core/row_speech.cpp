#include "row_speech.h"

#include "row_text.h"

#include <array>
#include <optional>
#include <vector>

namespace sunrise {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

bool AllDigits(std::string_view text)
{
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
    if (hhmm.size() == 4 && AllDigits(hhmm))
        return std::string(hhmm.substr(0, 2)) + ":" + std::string(hhmm.substr(2));
    return std::string(hhmm);
}

// "2/15" as "February 15"; a month outside 1..12 as "month 13, day 15".
std::string SpokenDate(std::string_view date)
{
    const std::size_t slash = date.find('/');
    if (slash == std::string_view::npos)
        return std::string(date);
    const std::string_view month = date.substr(0, slash);
    const std::string_view day = date.substr(slash + 1);
    if (AllDigits(month) && month.size() <= 2) {
        const int number = month.size() == 1 ? month[0] - '0' : (month[0] - '0') * 10 + (month[1] - '0');
        if (number >= 1 && number <= 12)
            return std::string(kMonthNames[static_cast<std::size_t>(number - 1)]) + " " + std::string(day);
    }
    return "month " + std::string(month) + ", day " + std::string(day);
}

std::optional<std::string> SpokenDateOf(std::string_view row)
{
    const auto words = RowParts(row);
    if (words.size() != 6)
        return std::nullopt;
    return SpokenDate(words[2]);
}

}  // namespace

std::string SpokenRowText(std::string_view row)
{
    const auto w = RowParts(row);
    if (w.size() != 6)
        return std::string(row);
    return SpokenDate(w[2]) + ": station A sunrise " + SpokenTime(w[0]) + ", sunset " + SpokenTime(w[1]) +
           "; station B sunrise " + SpokenTime(w[3]) + ", sunset " + SpokenTime(w[4]) + "; day " +
           std::string(w[5]);
}

std::string SpokenTableSummary(std::size_t rowCount, std::string_view firstRow, std::string_view lastRow)
{
    if (rowCount == 0)
        return "no rows";
    const std::string first = SpokenDateOf(firstRow).value_or(std::string(firstRow));
    if (rowCount == 1)
        return "1 row, " + first;
    const std::string last = SpokenDateOf(lastRow).value_or(std::string(lastRow));
    return std::to_string(rowCount) + " rows, " + first + " to " + last;
}

std::string SpokenRowsCopied(std::size_t rowCount)
{
    if (rowCount == 0)
        return "no rows to copy";
    return std::to_string(rowCount) + (rowCount == 1 ? " row copied" : " rows copied");
}

}  // namespace sunrise
