#pragma once
// One table run: the day loop with its calendar. From a start date it steps day by day,
// asks the solar model for the four event times, rolls the date over month ends and hands
// each row to the caller, for at most 32 rows, up to day number 366, or until the sun
// neither rises nor sets at a station.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "row_text.h"
#include "solar_events.h"

namespace sunrise {

inline constexpr std::int32_t MaxRowsPerRun = 32;
inline constexpr std::int32_t DayNumberLimit = 366;

// Days before the first of each month in a common year; index 0 is January.
inline constexpr std::array<std::int32_t, 12> MonthStartOffsets = {0,   31,  59,  90,  120, 151,
                                                                   181, 212, 243, 273, 304, 334};

struct SunTableInput {
    Station stationA;
    Station stationB;
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
};

// The seven field texts as typed.
struct SunTableTexts {
    std::string stationALongitude;  // Edit1
    std::string stationBLongitude;  // Edit10
    std::string stationALatitude;   // Edit2
    std::string stationBLatitude;   // Edit11
    std::string day;                // Edit5
    std::string month;              // Edit4
    std::string year;               // Edit9
};

// Converts the texts in that order; the first that does not convert raises its error
// (EConvertError, or EOverflow for a coordinate beyond the double range).
SunTableInput ReadSunTableInput(const SunTableTexts& texts, char decimalSeparator);

// 1 for every year divisible by 4 (no century rule), else 0.
std::int32_t LeapFlag(std::int32_t year);
// Offset of the month (0 outside 1..12) plus the day, plus the leap flag after February.
std::int32_t FirstDayNumber(std::int32_t month, std::int32_t day, std::int32_t leapFlag);

struct SunTableOutput {
    std::function<void(const SunRow& row)> appendRow;
    std::function<void(std::int32_t dayNumber)> recordListedDay;  // the window's Edit3
};

// Why a run ended without a fault.
enum class RunEnd {
    AllRows,        // MaxRowsPerRun rows
    YearEnd,        // the row of day number DayNumberLimit was the last
    SunStaysUpOrDown,  // at a station the sun neither rose nor set on the next day
};

// A run's rows with their numbers, and why it ended (none: a fault ended it, after them).
struct SunRun {
    bool started = false;  // false: no run yet, nothing to tell
    std::vector<SunRow> rows;
    std::optional<RunEnd> end;
    std::optional<SunTableInput> input;  // what the run was computed for, once it started
};

// Runs the table. Rows already appended stay when a fault ends the run.
RunEnd RunSunTable(const SunTableInput& input, const SunTableOutput& output, char decimalSeparator);

}  // namespace sunrise
