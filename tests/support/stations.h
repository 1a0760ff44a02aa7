#pragma once
// The sunrise/sunset window's default texts and the values they read as: the stations and
// start date that the worked examples and the default table are made of.

#include <string>
#include <vector>

#include "sunrise/core/sun_table.h"

namespace testsupport {

inline constexpr sunrise::Station kDefaultStationA{33.01, 96.892};
inline constexpr sunrise::Station kDefaultStationB{-43.83, 176.5};
inline constexpr sunrise::SunTableInput kDefaultTableInput{kDefaultStationA, kDefaultStationB, 15, 2, 2002};

// In the order the window's fields are read: Edit1, Edit10, Edit2, Edit11, Edit5, Edit4, Edit9.
inline const sunrise::SunTableTexts kDefaultTableTexts{"96.892", "176.5", "33.01", "-43.83", "15", "2", "2002"};

// The rows the table core gives for `input`: what the window's list must show.
inline std::vector<std::string> CoreRows(const sunrise::SunTableInput& input, char decimalSeparator = '.')
{
    std::vector<std::string> rows;
    sunrise::RunSunTable(input, {[&](const std::string& row) { rows.push_back(row); }, [](std::int32_t) {}},
                         decimalSeparator);
    return rows;
}

}  // namespace testsupport
