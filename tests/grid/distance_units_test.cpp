#include "grid/core/distance_units.h"

#include <gtest/gtest.h>

#include "grid/core/both_ways.h"

namespace {

using namespace grid;
using runtime::Extended;

TEST(DistanceUnits, ConvertedFromTheUnroundedKilometres)
{
    const struct {
        const char* why;
        const char* km;  // unrounded kilometres
        DistanceUnit unit;
        double shown;
    } cases[] = {
        {"kilometres are rounded half up", "7744.379422", DistanceUnit::Kilometre, 7744},
        {"half a kilometre rounds up", "0.5", DistanceUnit::Kilometre, 1},
        {"statute miles", "7744.379422", DistanceUnit::StatuteMile, 4812},
        {"nautical miles", "7744.379422", DistanceUnit::NauticalMile, 4182},
        // 0.6 km is 0.37 mi, 0; the 1 km it rounds to would give 0.62 mi, 1.
        {"rounded after converting, not from the rounded km", "0.6", DistanceUnit::StatuteMile, 0},
        // 2.49 km is 2 km rounded, 1.547 mi: 2; from the rounded 2 km it would be 1.24 mi, 1.
        {"a mile count the rounded kilometres would get wrong", "2.49", DistanceUnit::StatuteMile, 2},
        {"exactly one nautical mile", "1.852", DistanceUnit::NauticalMile, 1},
        {"half a nautical mile rounds up", "0.926", DistanceUnit::NauticalMile, 1},
        {"nothing at all", "0", DistanceUnit::StatuteMile, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DistanceIn(runtime::ParseExtended(c.km), c.unit), c.shown);
    }
}

TEST(DistanceUnits, KilometresAreTheWindowsDistance)
{
    const CoordinateQuad quads[] = {{33.02, 96.875, 51.06, -1.708}, {51.06, -1.708, 33.02, 96.875},
                                    {33.02, 96.875, 33.02, 96.875}, {-89.979, 179.96, 89.979, -179.96}};
    for (const auto& quad : quads) {
        const BothWays both = ComputeBothWays(quad);
        EXPECT_EQ(DistanceIn(both.shortUnrounded.distanceKm, DistanceUnit::Kilometre), both.shortPath.distance);
        EXPECT_EQ(DistanceIn(both.longUnrounded.distanceKm, DistanceUnit::Kilometre), both.longPath.distance);
    }
}

TEST(DistanceUnits, SymbolsAndWords)
{
    EXPECT_EQ(UnitOfSymbol("km"), DistanceUnit::Kilometre);
    EXPECT_EQ(UnitOfSymbol("mi"), DistanceUnit::StatuteMile);
    EXPECT_EQ(UnitOfSymbol("nm"), DistanceUnit::NauticalMile);
    EXPECT_FALSE(UnitOfSymbol("NM"));
    EXPECT_FALSE(UnitOfSymbol("miles"));
    EXPECT_EQ(UnitRow(DistanceUnit::NauticalMile).words, "nautical miles");
    EXPECT_EQ(UnitRow(DistanceUnit::StatuteMile).symbol, "mi");
}

}  // namespace
