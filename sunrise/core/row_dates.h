#pragma once
// The calendar date of each row of a run. A run counts no year: its rows are of the start's
// year until the month rolls past December (a run of up to 32 days crosses into the next
// year at most once).

#include <cstdint>
#include <optional>
#include <vector>

#include "sun_table.h"

namespace sunrise {

// Each row's first moment (its 0000 UTC) in seconds since 1970; none for a row whose date is
// not on the civil calendar (the model's February 29 of 1900) or whose year is outside 1 to
// 9999.
std::vector<std::optional<std::int64_t>> RowMidnights(const SunTableInput& input, const std::vector<SunRow>& rows);

}  // namespace sunrise
