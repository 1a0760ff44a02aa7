#include "both_ways.h"

namespace grid {

using runtime::Extended;
using runtime::Int;
using runtime::StoreDouble;
using namespace runtime::literals;

namespace {

// Half up to a whole number; the arguments here are never negative.
double RoundedHalfUp(Extended x)
{
    return StoreDouble(Int(x + 0.5_x));
}

}  // namespace

BothWays ComputeBothWays(const CoordinateQuad& quad)
{
    const PathSteps s = ComputePathSteps(quad);
    BothWays both;
    both.shortPath = RoundedPath(s);
    both.shortUnrounded = {Extended(s.A) * EarthRadiusKm, s.B2};
    const Extended turned = Extended(s.B2) < Pi ? Extended(s.B2) + Pi : Extended(s.B2) - Pi;
    both.longUnrounded = {(2 * Pi - s.A) * EarthRadiusKm, StoreDouble(turned)};
    both.longPath.bearing = RoundedHalfUp(Extended(both.longUnrounded.bearing) / DegToRad);
    both.longPath.distance = RoundedHalfUp(both.longUnrounded.distanceKm);
    return both;
}

}  // namespace grid
