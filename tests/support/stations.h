#pragma once
// The sunrise/sunset window's default texts and the values they read as: the stations and
// start date that the worked examples and the default table are made of.

#include <string>
#include <vector>

#include "sunrise/core/chart_subject.h"
#include "sunrise/core/common_hours.h"
#include "sunrise/core/twilight.h"
#include "sunrise/core/sun_table.h"

namespace testsupport {

inline constexpr sunrise::Station kDefaultStationA{33.01, 96.892};
inline constexpr sunrise::Station kDefaultStationB{-43.83, 176.5};
inline constexpr sunrise::SunTableInput kDefaultTableInput{kDefaultStationA, kDefaultStationB, 15, 2, 2002};

// In the order the window's fields are read: Edit1, Edit10, Edit2, Edit11, Edit5, Edit4, Edit9.
inline const sunrise::SunTableTexts kDefaultTableTexts{"96.892", "176.5", "33.01", "-43.83", "15", "2", "2002"};

// A row as the list draws it.
inline std::string LineOf(const sunrise::SunRow& row)
{
    return sunrise::RowLine(row.cells).text;
}

// The rows the table core gives for `input`, with their numbers.
inline std::vector<sunrise::SunRow> CoreSunRows(const sunrise::SunTableInput& input, char decimalSeparator = '.')
{
    std::vector<sunrise::SunRow> rows;
    sunrise::RunSunTable(input, {[&](const sunrise::SunRow& row) { rows.push_back(row); }, [](std::int32_t) {}},
                         decimalSeparator);
    return rows;
}

// The same rows as lines: what the window's list must show.
inline std::vector<std::string> CoreRows(const sunrise::SunTableInput& input, char decimalSeparator = '.')
{
    std::vector<std::string> lines;
    for (const sunrise::SunRow& row : CoreSunRows(input, decimalSeparator))
        lines.push_back(LineOf(row));
    return lines;
}

// The words of the day-and-night picture of the default table: what it is of, then the
// hours the stations share.
inline std::string DefaultDayAndNightWords()
{
    const auto rows = CoreSunRows(kDefaultTableInput);
    return sunrise::RunSubject(kDefaultTableInput, rows, '.') + ". " +
           sunrise::CommonHoursSummary(
               rows, sunrise::RunTwilight(rows, kDefaultTableInput.stationA, kDefaultTableInput.stationB),
               sunrise::RunEnd::AllRows);
}

}  // namespace testsupport
