#pragma once
// The path both ways round the great circle through the two points: the short path that
// ComputePath gives and the long path, the rest of the same circle. A beam turned the
// other way points along the long path; it reaches the second station after going the
// long way round, through the first station's antipode. Both come from the same stored
// working values, so they always add up to the whole circle of this model's sphere.

#include "path.h"
#include "platform/runtime/extended.h"

namespace grid {

// The distances before rounding, in kilometres, and the bearings, radians 0..2pi.
struct UnroundedPath {
    runtime::Extended distanceKm = 0;
    double bearing = 0;
};

struct BothWays {
    PathResult shortPath;  // exactly ComputePath's result
    PathResult longPath;   // whole degrees 0 to 360 and whole kilometres, rounded half up
    UnroundedPath shortUnrounded;
    UnroundedPath longUnrounded;
};

// The long path of a short path's working values:
//   bearing:  the short path's full-circle bearing B2 turned half a circle, B2 + pi taken
//             round the circle (B2 - pi from pi up), rounded half up to whole degrees as
//             the short path's is (so it can be 360 as well as 0);
//   distance: what is left of the circle, (2pi - A) times the earth's radius, A the short
//             path's central angle, rounded half up to whole kilometres.
BothWays ComputeBothWays(const CoordinateQuad& quad);

}  // namespace grid
