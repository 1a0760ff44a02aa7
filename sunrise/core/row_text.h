#pragma once
// One row of the table: the numbers the day loop computed, and the six cells the window
// shows of them (station A's sunrise and sunset, the date, station B's sunrise and sunset,
// the day number), joined by runs of spaces under the window's two header lines.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/layout/list_line.h"
#include "solar_events.h"

namespace sunrise {

inline constexpr std::size_t RowCellCount = 6;
using RowCells = std::array<std::string, RowCellCount>;

struct SunRow {
    DayEvents events;           // the four times, HHMM, as the solar model gave them
    std::int32_t month = 0;     // the date as listed, after the month-end rollover
    std::int32_t day = 0;
    std::int32_t dayNumber = 0;
    RowCells cells;             // as shown, made once from the numbers above
    // The month and day-of-month counters the solar model saw, before the month-end rollover
    // (the row dated 2/1 was computed from month 1, day 32): with the day number, what gives
    // the row's day factors again.
    std::int32_t modelMonth = 0;
    std::int32_t modelDay = 0;
};

// A time as four characters at least: "0011", "0658", "00-6"; longer texts stay unchanged.
std::string ZeroFillTime(double hhmm, char decimalSeparator);

// The date as month "/" day: "2/15".
std::string DateCell(std::int32_t month, std::int32_t day, char decimalSeparator);

// The row's cells. `month` and `day` as the day loop holds them after its month-end rollover.
SunRow MakeSunRow(const DayEvents& events, std::int32_t month, std::int32_t day, std::int32_t dayNumber,
                  char decimalSeparator);

// The line as the list draws it: ten spaces after each time, the date filled at its right
// end ("2/5" with four spaces, "2/15" with two) before its ten, three more before the day
// number; and where each cell is in it.
layout::ListLine RowLine(const RowCells& cells);

}  // namespace sunrise
