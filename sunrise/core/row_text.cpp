/*
 * Turns a day's computed numbers into six cell texts and joins those into one list line.
 * MakeSunRow formats once; RowLine then only spaces the texts and notes where each begins. The
 * cell order is shared knowledge: RowLine, the spoken row and the chart's labels all pick cells by
 * index.
 */
#include "row_text.h"

#include "platform/runtime/number_text.h"

namespace sunrise {

namespace {
constexpr std::size_t kGap = 10;
constexpr std::size_t kDayNumberGap = 13;
}  // namespace

std::string ZeroFillTime(double hhmm, char decimalSeparator)
{
    const std::string text = runtime::GeneralNumberText(hhmm, decimalSeparator);
    // Returning here also keeps the unsigned 4 - size() below from wrapping round.
    if (text.size() >= 4)
        return text;
    return std::string(4 - text.size(), '0') + text;  // a minus sign counts as a character
}

std::string DateCell(std::int32_t month, std::int32_t day, char decimalSeparator)
{
    return runtime::GeneralNumberText(month, decimalSeparator) + "/" + runtime::GeneralNumberText(day, decimalSeparator);
}

SunRow MakeSunRow(const DayEvents& events, std::int32_t month, std::int32_t day, std::int32_t dayNumber,
                  char decimalSeparator)
{
    return {events, month, day, dayNumber,
            {ZeroFillTime(events.stationA.sunrise, decimalSeparator),
             ZeroFillTime(events.stationA.sunset, decimalSeparator), DateCell(month, day, decimalSeparator),
             ZeroFillTime(events.stationB.sunrise, decimalSeparator),
             ZeroFillTime(events.stationB.sunset, decimalSeparator),
             runtime::GeneralNumberText(dayNumber, decimalSeparator)}};
}

layout::ListLine RowLine(const RowCells& cells)
{
    layout::ListLine line;
    // Enough for four-character times and a three-digit day number, at most 79 characters; a
    // longer line just grows.
    line.text.reserve(80);
    line.cells.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            // The gap goes before cell i, so the date's filling is added at cell 3. With
            // four-character times "2/15" starts at 28 and station B's sunrise at 28 + 4 + 12 =
            // 44.
            std::size_t gap = i == cells.size() - 1 ? kDayNumberGap : kGap;
            // A date of three or four characters is filled at its right end to seven or six.
            const std::size_t dateLength = cells[2].size();
            if (i == 3 && dateLength == 3)
                gap += 4;
            else if (i == 3 && dateLength == 4)
                gap += 2;
            line.text.append(gap, ' ');
        }
        // Recorded before the append, while size() is still the cell's starting position.
        line.cells.push_back({line.text.size(), cells[i].size()});
        line.text += cells[i];
    }
    return line;
}

}  // namespace sunrise
