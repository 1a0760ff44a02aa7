#include "distance_units.h"

#include <string>

namespace grid {

using runtime::Extended;
using namespace runtime::literals;

const DistanceUnitRow& UnitRow(DistanceUnit unit)
{
    return kDistanceUnits[static_cast<std::size_t>(unit)];
}

std::optional<DistanceUnit> UnitOfSymbol(std::string_view symbol)
{
    for (const auto& row : kDistanceUnits)
        if (row.symbol == symbol)
            return row.unit;
    return std::nullopt;
}

double DistanceIn(Extended kilometres, DistanceUnit unit)
{
    static const std::array<Extended, kDistanceUnits.size()> lengths = [] {
        std::array<Extended, kDistanceUnits.size()> parsed{};
        for (std::size_t i = 0; i < kDistanceUnits.size(); ++i)
            parsed[i] = runtime::ParseExtended(std::string(kDistanceUnits[i].lengthKm));
        return parsed;
    }();
    const Extended length = lengths[static_cast<std::size_t>(unit)];
    return runtime::StoreDouble(runtime::Int(runtime::Divide(kilometres, length) + 0.5_x));
}

}  // namespace grid
