#include "path.h"

#include "platform/runtime/extended.h"

namespace grid {

using runtime::ArcTan;
using runtime::Cos;
using runtime::Divide;
using runtime::Extended;
using runtime::Sin;
using runtime::Sqrt;
using runtime::StoreDouble;
using namespace runtime::literals;

namespace {

// Two small offsets of the same value with different units. A west longitude at or above
// this many degrees counts as west (east = 360 - w); anything smaller keeps its east value -w.
const Extended kWestThresholdDegrees = 0.0001_x;
// Added, in radians, to the east longitude difference, so that two equal longitudes give a
// small positive difference rather than zero (the same locator twice reads 270 degrees).
const Extended kLongitudeDifferenceOffset = 0.0001_x;
const Extended kBearingCosineLimit = -0.9999999_x;

// A west-positive longitude as east radians from 0 to 2pi: 0.0001 west or more becomes
// (360 - w) degrees, anything smaller its east value -w.
double EastRadians(double west)
{
    const double k = SignOf(StoreDouble(Extended(west) - kWestThresholdDegrees));
    return StoreDouble(((Extended(k) + 1) * 180 - west) * DegToRad);
}

// The arccosine of x in 0..pi: the arctangent of the quotient, plus pi when x is negative.
double ArcCosOf(double x)
{
    const Extended root = Sqrt(1 - Extended(x) * x);
    return StoreDouble(ArcTan(Divide(root, x)) + (1 - SignOf(x)) * HalfPi);
}

}  // namespace

double SignOf(double x)
{
    return x < 0 ? -1.0 : 1.0;
}

PathSteps ComputePathSteps(const CoordinateQuad& quad)
{
    PathSteps s;
    s.L1 = EastRadians(quad.westLongitude1);
    s.L2 = EastRadians(quad.westLongitude2);
    s.phi1 = StoreDouble(Extended(quad.latitude1) * DegToRad);
    s.phi2 = StoreDouble(Extended(quad.latitude2) * DegToRad);

    s.D = StoreDouble((Extended(s.L1) - s.L2) + kLongitudeDifferenceOffset);
    if (SignOf(s.D) == -1)
        s.D = StoreDouble((1 - SignOf(s.D)) * Pi + s.D);

    const Extended cosProduct = Cos(s.D) * (Cos(s.phi1) * Cos(s.phi2));
    const Extended sinProduct = Sin(s.phi1) * Sin(s.phi2);
    s.C = StoreDouble(cosProduct + sinProduct);

    s.A = ArcCosOf(s.C);

    const Extended numerator = Sin(s.phi2) - Sin(s.phi1) * s.C;
    s.Q = StoreDouble(Divide(Divide(numerator, Sin(s.A)), Cos(s.phi1)));

    s.B0 = Extended(s.Q) < kBearingCosineLimit ? StoreDouble(Pi) : ArcCosOf(s.Q);

    const double side = SignOf(StoreDouble(s.D - Pi));
    const double B1 = StoreDouble(side * Extended(s.B0));
    s.B2 = StoreDouble(B1 + (1 - SignOf(B1)) * Pi);
    return s;
}

PathResult ComputePath(const CoordinateQuad& quad)
{
    return RoundedPath(ComputePathSteps(quad));
}

PathResult RoundedPath(const PathSteps& s)
{
    PathResult result;
    result.bearing = StoreDouble(runtime::Int(Extended(s.B2) / DegToRad + 0.5_x));
    result.distance = StoreDouble(runtime::Int(Extended(s.A) * EarthRadiusKm + 0.5_x));
    return result;
}

}  // namespace grid
