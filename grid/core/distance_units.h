#pragma once
// The units a distance is shown in. A path's distance is kept in kilometres, unrounded,
// and converted once, where it is shown: the unrounded kilometres divided by the unit's
// length, then rounded half up to a whole number. So a distance in miles is never the
// rounded kilometres converted again.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/runtime/extended.h"

namespace grid {

enum class DistanceUnit { Kilometre, StatuteMile, NauticalMile };

struct DistanceUnitRow {
    DistanceUnit unit;
    std::string_view symbol;  // "km": in options and the names of machine columns
    std::string_view words;   // "kilometers": the unit in full, as the words say it
    std::string_view lengthKm;  // the unit's length in kilometres, exact as defined
};

inline constexpr std::array<DistanceUnitRow, 3> kDistanceUnits = {{
    {DistanceUnit::Kilometre, "km", "kilometers", "1"},
    {DistanceUnit::StatuteMile, "mi", "miles", "1.609344"},
    {DistanceUnit::NauticalMile, "nm", "nautical miles", "1.852"},
}};

// The table is in the order of the enumeration: a unit's row is found by its number.
inline constexpr bool kUnitsInOrder = [] {
    for (std::size_t i = 0; i < kDistanceUnits.size(); ++i)
        if (kDistanceUnits[i].unit != static_cast<DistanceUnit>(i))
            return false;
    return true;
}();
static_assert(kUnitsInOrder, "kDistanceUnits lists the units in the order of DistanceUnit");

const DistanceUnitRow& UnitRow(DistanceUnit unit);

// The unit of that symbol ("mi"), or empty.
std::optional<DistanceUnit> UnitOfSymbol(std::string_view symbol);

// The whole number shown for `kilometres` in `unit`: kilometres / length, rounded half up.
// For kilometres it is the distance ComputePath gives.
double DistanceIn(runtime::Extended kilometres, DistanceUnit unit);

}  // namespace grid
