#include "row_text.h"

#include "platform/runtime/number_text.h"
#include "solar_events.h"

namespace sunrise {

namespace {
const std::string kTenSpaces(10, ' ');
const std::string kThreeSpaces(3, ' ');
}  // namespace

std::string ZeroFillTime(double hhmm, char decimalSeparator)
{
    const std::string text = runtime::GeneralNumberText(hhmm, decimalSeparator);
    if (text.size() >= 4)
        return text;
    return std::string(4 - text.size(), '0') + text;  // a minus sign counts as a character
}

std::string DateText(std::int32_t month, std::int32_t day, char decimalSeparator)
{
    std::string text = runtime::GeneralNumberText(month, decimalSeparator) + "/" +
                       runtime::GeneralNumberText(day, decimalSeparator);
    if (text.size() == 3)
        text += "    ";
    else if (text.size() == 4)
        text += "  ";
    return text;
}

std::string BuildRowText(const DayEvents& events, std::int32_t month, std::int32_t day,
                         std::int32_t dayNumber, char decimalSeparator)
{
    std::string row;
    row.reserve(80);
    row += ZeroFillTime(events.stationA.sunrise, decimalSeparator);
    row += kTenSpaces;
    row += ZeroFillTime(events.stationA.sunset, decimalSeparator);
    row += kTenSpaces;
    row += DateText(month, day, decimalSeparator);
    row += kTenSpaces;
    row += ZeroFillTime(events.stationB.sunrise, decimalSeparator);
    row += kTenSpaces;
    row += ZeroFillTime(events.stationB.sunset, decimalSeparator);
    row += kTenSpaces;
    row += kThreeSpaces;
    row += runtime::GeneralNumberText(dayNumber, decimalSeparator);
    return row;
}

std::vector<std::string_view> RowParts(std::string_view row)
{
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < row.size()) {
        while (i < row.size() && row[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < row.size() && row[i] != ' ')
            ++i;
        if (i > start)
            parts.push_back(row.substr(start, i - start));
    }
    return parts;
}

}  // namespace sunrise
