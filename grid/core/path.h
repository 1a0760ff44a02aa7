#pragma once
// Great-circle distance and initial bearing between two points on a sphere of radius
// 6356.775 km, by spherical trigonometry: longitudes moved into 0..360 degrees east, a
// fixed 0.0001-radian offset on their difference, and every arccosine built from an
// arctangent with a sign correction. Faults (EZeroDivide, EInvalidOp) propagate.

#include "locator.h"
#include "platform/runtime/extended.h"

namespace grid {

using namespace runtime::literals;

// pi / 180 rounded to the nearest double (bit pattern 3F91DF46A2529D39).
inline constexpr double DegToRad = 0.017453292519943295;
inline const runtime::Extended Pi = 0xc.90fdaa22168c235p-2_x;      // pi to a 64-bit significand
inline const runtime::Extended HalfPi = 0xc.90fdaa22168c235p-3_x;  // pi / 2 likewise
inline const runtime::Extended EarthRadiusKm = 6356.775_x;

struct PathResult {
    double bearing = 0;   // whole degrees, 0 to 360 (both ends possible)
    double distance = 0;  // whole kilometres
};

// -1 for a negative value, +1 otherwise (also for either zero).
double SignOf(double x);

// The working values of one path, kept for inspection.
struct PathSteps {
    double L1 = 0, L2 = 0;      // east longitudes, radians, 0..2pi
    double phi1 = 0, phi2 = 0;  // latitudes, radians
    double D = 0;               // how far the second point lies west of the first, radians
    double C = 0;               // cosine of the central angle
    double A = 0;               // central angle, radians
    double Q = 0;               // cosine of the bearing
    double B0 = 0;              // bearing from north without a side, radians
    double B2 = 0;              // bearing, radians, 0..2pi
};

PathSteps ComputePathSteps(const CoordinateQuad& quad);
PathResult ComputePath(const CoordinateQuad& quad);
// The whole numbers of a path's working values: the bearing and the distance rounded half up.
PathResult RoundedPath(const PathSteps& steps);

}  // namespace grid
