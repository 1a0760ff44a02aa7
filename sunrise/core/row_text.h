#pragma once
// One line of the table: station A's sunrise and sunset, the date, station B's sunrise and
// sunset and the day number, joined by runs of spaces under the window's two header lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sunrise {

struct DayEvents;

// A time as four characters at least: "0011", "0658", "00-6"; longer texts stay unchanged.
std::string ZeroFillTime(double hhmm, char decimalSeparator);

// The date as month "/" day, filled at its right end: "2/5" + four spaces, "2/15" + two.
std::string DateText(std::int32_t month, std::int32_t day, char decimalSeparator);

// `month` and `day` as the day loop holds them after its month-end rollover.
std::string BuildRowText(const DayEvents& events, std::int32_t month, std::int32_t day,
                         std::int32_t dayNumber, char decimalSeparator);

// The parts of a row between its runs of spaces: for a table row, station A's sunrise and
// sunset, the date, station B's sunrise and sunset, the day number.
std::vector<std::string_view> RowParts(std::string_view row);

}  // namespace sunrise
