#include "row_dates.h"

#include "platform/runtime/utc_clock.h"

namespace sunrise {

std::vector<std::optional<std::int64_t>> RowMidnights(const SunTableInput& input, const std::vector<SunRow>& rows)
{
    std::vector<std::optional<std::int64_t>> midnights;
    midnights.reserve(rows.size());
    std::int32_t year = input.year;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0 && rows[r].month < rows[r - 1].month)
            ++year;
        if (year < 1 || year > 9999)
            midnights.emplace_back();
        else
            midnights.push_back(runtime::StartOfDate({year, rows[r].month, rows[r].day}));
    }
    return midnights;
}

}  // namespace sunrise
