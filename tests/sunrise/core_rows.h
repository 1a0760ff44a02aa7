#pragma once
// The rows the table core gives, as the list shows them: what the window must display.

#include <QString>
#include <QStringList>

#include "sunrise/core/sun_table.h"

namespace windowtest {

inline const sunrise::SunTableInput kDefaultTableInput{{33.01, 96.892}, {-43.83, 176.5}, 15, 2, 2002};

inline QStringList CoreRows(const sunrise::SunTableInput& input)
{
    QStringList rows;
    sunrise::RunSunTable(input, {[&](const std::string& row) { rows << QString::fromStdString(row); },
                                 [](std::int32_t) {}}, '.');
    return rows;
}

}  // namespace windowtest
