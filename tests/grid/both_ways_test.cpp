#include "grid/core/both_ways.h"

#include <gtest/gtest.h>

#include "grid/core/grid_calculate.h"
#include "tests/support/recording_fields.h"

namespace {

using namespace grid;

CoordinateQuad QuadOf(const char* first, const char* second)
{
    testsupport::GridWindowFields fields(first, second);
    const auto quad = RunCoordinateRoundTrip(fields, '.');
    EXPECT_TRUE(quad) << first << " " << second;
    return quad.value_or(CoordinateQuad{});
}

// The whole circle of this model's sphere: 2 pi x 6356.775 km.
constexpr double kWholeCircleKm = 39940.7953;

TEST(BothWays, LongPathCases)
{
    const struct {
        const char* why;
        const char* first;
        const char* second;
        double shortBearing, shortDistance, longBearing, longDistance;
    } cases[] = {
        {"defaults: the beam turned round, the rest of the circle", "EM13NA", "JO01UB", 41, 7744, 221, 32196},
        {"the same locator twice: the long path is the whole circle", "EM13NA", "EM13NA", 270, 1, 90, 39940},
        {"the same locator where the short path rounds to 0 km", "JO01UB", "JO01UB", 270, 0, 90, 39940},
        {"antipodes: both ways near half the circle", "EM13NA", "NF16NX", 90, 19970, 270, 19971},
        {"due north: the long path sets off due south", "JN01UB", "JO01UB", 360, 1109, 180, 38831},
        {"due south: the long path sets off due north", "JO01UB", "JN01UB", 180, 1109, 0, 38831},
        {"a short-path bearing that rounds to 360", "AA00AA", "RR99XX", 360, 19966, 180, 19975},
        {"reverse of the defaults", "JO01UB", "EM13NA", 298, 7745, 118, 32196},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const BothWays both = ComputeBothWays(QuadOf(c.first, c.second));
        EXPECT_EQ(both.shortPath.bearing, c.shortBearing);
        EXPECT_EQ(both.shortPath.distance, c.shortDistance);
        EXPECT_EQ(both.longPath.bearing, c.longBearing);
        EXPECT_EQ(both.longPath.distance, c.longDistance);
    }
}

TEST(BothWays, ShortPathIsComputePathsAndBothAddUpToTheCircle)
{
    const char* pairs[][2] = {{"EM13NA", "JO01UB"}, {"JJ00UX", "JJ00UA"}, {"EM13NA", "EM13OA"}, {"RR99XX", "AA00AA"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair[0]) + " " + pair[1]);
        const CoordinateQuad quad = QuadOf(pair[0], pair[1]);
        const PathResult shortPath = ComputePath(quad);
        const BothWays both = ComputeBothWays(quad);
        EXPECT_EQ(both.shortPath.bearing, shortPath.bearing);
        EXPECT_EQ(both.shortPath.distance, shortPath.distance);
        const double circle = static_cast<double>(both.shortUnrounded.distanceKm + both.longUnrounded.distanceKm);
        EXPECT_NEAR(circle, kWholeCircleKm, 1e-4);
        // The long path's bearing is the short one's turned half a circle.
        double turned = both.longUnrounded.bearing - both.shortUnrounded.bearing;
        EXPECT_NEAR(std::abs(turned), 3.14159265358979, 1e-12);
        EXPECT_GE(both.longUnrounded.bearing, 0);
        EXPECT_LT(both.longUnrounded.bearing, 2 * 3.14159265358979);
    }
}

TEST(BothWays, FaultsAsTheShortPathDoes)
{
    const CoordinateQuad quad = QuadOf("CR09TX", "LA00TA");
    EXPECT_THROW(ComputeBothWays(quad), runtime::EZeroDivide);
}

}  // namespace
