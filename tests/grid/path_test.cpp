/*
 * Checks the bearing and distance between two points, from the constants up to whole results. Most
 * cases start from locators: QuadOf runs them through the window's field texts, so ComputePath
 * gets the rounded coordinates a user's window would hold, not exact centres. ComputePathSteps
 * exposes the values in between, which lets the tests pin each step and the branch taken. The last
 * test expects a fault instead of a result.
 */
#include "grid/core/path.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/support/recording_fields.h"
#include "grid/core/grid_calculate.h"
#include "platform/runtime/errors.h"
#include "tests/support/expect_error.h"

namespace {

using namespace grid;
using FakeFields = testsupport::GridWindowFields;

CoordinateQuad QuadOf(const char* first, const char* second)
{
    FakeFields fields(first, second);
    const auto quad = RunCoordinateRoundTrip(fields, '.');
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded here
    // and a zeroed quad goes back to the caller.
    EXPECT_TRUE(quad) << first << " " << second;
    return quad.value_or(CoordinateQuad{});
}

TEST(PathConstants, HeldAsSpecified)
{
    std::uint64_t bits = 0;  // (std::memcpy: the WebAssembly build's C++ library has no bit_cast)
    std::memcpy(&bits, &DegToRad, sizeof bits);
    EXPECT_EQ(bits, 0x3F91DF46A2529D39u);
    // pi and pi/2 rounded to a 64-bit significand.
    EXPECT_TRUE(Pi == runtime::ParseExtended("3.14159265358979323846264338327950288"));
    // Parsed from text because a plain double literal would keep only 53 of the 64 bits.
    EXPECT_TRUE(HalfPi == runtime::ParseExtended("1.57079632679489661923132169163975144"));
    EXPECT_TRUE(EarthRadiusKm == runtime::ParseExtended("6356.775"));
}

// Negative zero does not compare below zero, so a plain "less than" test gives this result.
TEST(SignOf, ZeroOfEitherSignCountsAsPositive)
{
    EXPECT_EQ(SignOf(-1e-300), -1.0);
    EXPECT_EQ(SignOf(-5), -1.0);
    EXPECT_EQ(SignOf(0.0), 1.0);
    EXPECT_EQ(SignOf(-0.0), 1.0);
    EXPECT_EQ(SignOf(7), 1.0);
}

TEST(ComputePath, WorkedExampleStepByStep)
{
    const CoordinateQuad quad{33.02, 96.875, 51.06, -1.708};
    const PathSteps s = ComputePathSteps(quad);
    EXPECT_NEAR(s.L1, 4.592397594, 5e-10);
    EXPECT_NEAR(s.L2, 0.02981022362, 5e-12);
    EXPECT_NEAR(s.phi1, 0.5763077190, 5e-11);
    EXPECT_NEAR(s.phi2, 0.8911651161, 5e-11);
    // This is 0.0001 more than 4.592397594 - 0.02981022362 = 4.562587370, so the offset is part of
    // what is pinned.
    EXPECT_NEAR(s.D, 4.562687371, 5e-10);
    EXPECT_NEAR(s.C, 0.3452534642, 5e-11);
    EXPECT_NEAR(s.A, 1.218287484, 5e-10);
    EXPECT_NEAR(s.Q, 0.7493310993, 5e-11);
    EXPECT_NEAR(s.B0, 0.7237449516, 5e-11);
    EXPECT_EQ(s.B2, s.B0);  // D is more than pi: the second point lies east
    // Decimals are dropped after 0.5 is added: 41.967 gives 41 here, and 7744.879 gives 7744
    // below.
    EXPECT_NEAR(s.B2 / DegToRad + 0.5, 41.96753117, 5e-9);
    EXPECT_NEAR(s.A * 6356.775 + 0.5, 7744.879422, 5e-7);
    const PathResult r = ComputePath(quad);
    EXPECT_EQ(r.bearing, 41);
    EXPECT_EQ(r.distance, 7744);
}

TEST(ComputePath, BranchDecidingCases)
{
    // No distance can pass half the circumference, pi * 6356.775 = 19970.4 km, which the antipodes
    // row reaches.
    const struct {
        const char* why;
        const char* first;
        const char* second;
        double bearing, distance;
    } cases[] = {
        {"defaults", "EM13NA", "JO01UB", 41, 7744},
        {"reverse: the offset does not change sign", "JO01UB", "EM13NA", 298, 7745},
        {"same locator below 38.10 degrees", "EM13NA", "EM13NA", 270, 1},
        {"same locator from 38.15 degrees", "JO01UB", "JO01UB", 270, 0},
        {"due north gives 360", "JN01UB", "JO01UB", 360, 1109},
        {"due south, first branch", "JO01UB", "JN01UB", 180, 1109},
        {"due south, long, first branch", "JO01UB", "JJ01UB", 180, 5547},
        {"due south, short, second branch", "JJ00UX", "JJ00UA", 180, 106},
        {"slightly east of north gives 0", "JJ00AA", "JR00BA", 0, 8876},
        {"one sub-square north tilts west", "EM13NA", "EM13NB", 353, 4},
        {"one sub-square east", "EM13NA", "EM13OA", 90, 7},
        {"one sub-square west", "EM13NA", "EM13MA", 270, 8},
        {"antipodes", "EM13NA", "NF16NX", 90, 19970},
        {"corner to corner", "AA00AA", "RR99XX", 360, 19966},
        {"corner to corner, reversed", "RR99XX", "AA00AA", 180, 19966},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PathResult r = ComputePath(QuadOf(c.first, c.second));
        EXPECT_EQ(r.bearing, c.bearing);
        EXPECT_EQ(r.distance, c.distance);
    }
    // The two due-south cases really take different branches of the bearing cosine limit.
    EXPECT_LT(ComputePathSteps(QuadOf("JO01UB", "JJ01UB")).Q, -0.9999999);
    // Both rows give 180 in the table, so only these two checks show on which side of -0.9999999
    // each one falls.
    EXPECT_GE(ComputePathSteps(QuadOf("JJ00UX", "JJ00UA")).Q, -0.9999999);
}

TEST(ComputePath, NearPoleAntipodesDivideByZero)
{
    const CoordinateQuad quad = QuadOf("CR09TX", "LA00TA");
    // Exact comparison works because the quad holds numbers read back from short texts, such as
    // 138.38 for a decoded 138.375.
    EXPECT_EQ(quad.latitude1, 89.98);
    EXPECT_EQ(quad.westLongitude1, 138.38);
    EXPECT_EQ(quad.latitude2, -89.98);
    EXPECT_EQ(quad.westLongitude2, -41.625);
    testsupport::ExpectError<runtime::EZeroDivide>([&] { ComputePath(quad); }, "Floating point division by zero");
}

}  // namespace
