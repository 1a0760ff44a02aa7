#include "platform/runtime/extended.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"
#include "tests/support/expect_error.h"

namespace {

using namespace runtime;
using namespace runtime::literals;

const Extended kTwoTo63 = 0x1p63_x;
const Extended kJustBelowTwoTo63 = 0x1p63_x - 1;  // the next value down with 64 bits

using testsupport::ExpectError;

TEST(Extended, HasA64BitSignificandThatPlainArithmeticKeeps)
{
    const Extended one = 1;
    EXPECT_FALSE(one + 0x1p-63_x == one);               // would vanish in double
    EXPECT_TRUE(one + 0x1p-64_x == one);                // ties to even at the 64th bit
    EXPECT_TRUE(one + 0x1p-64_x + 0x1p-64_x == one);     // each step rounds
    EXPECT_TRUE(one + 0x1p-63_x + 0x1p-64_x == one + 0x1p-62_x);  // a tie, up to the even one
}

// The same at run time, with values the compiler cannot know: the processor's own precision
// (a thread started by Windows' CreateThread, for one, computes with 53 bits).
bool KeepsTheSixtyFourthBit()
{
    const Extended one = ParseExtended("1");
    const Extended tiny = ParseExtended("0x1p-63");
    return !(one + tiny == one) && one + tiny / 2 == one;
}

TEST(Extended, RunTimeArithmeticHasA64BitSignificandOnEveryThread)
{
    EXPECT_TRUE(KeepsTheSixtyFourthBit());
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "the WebAssembly build runs on one thread: there is no other to ask";
#else
    bool onAnotherThread = false;
    std::thread([&] { onAnotherThread = KeepsTheSixtyFourthBit(); }).join();
    EXPECT_TRUE(onAnotherThread);
#endif
}

TEST(Extended, SineAndCosineAreZeroFromTwoToThe63)
{
    for (Extended x : {kTwoTo63, -kTwoTo63, Extended(1e300_x), Extended(-1e4000_x)}) {
        EXPECT_TRUE(Sin(x) == 0) << static_cast<double>(x);
        EXPECT_TRUE(Cos(x) == 0) << static_cast<double>(x);
    }
    // Just below, the sine is computed (its last bits are the library's own).
    EXPECT_FALSE(Sin(kJustBelowTwoTo63) == 0);
    EXPECT_TRUE(Sin(kJustBelowTwoTo63) <= 1 && Sin(kJustBelowTwoTo63) >= -1);
    EXPECT_TRUE(Cos(0) == 1);
    EXPECT_NEAR(static_cast<double>(Sin(0.5_x)), 0.479425538604203, 1e-15);
}

TEST(Extended, TangentFaultsFromTwoToThe63)
{
    ExpectError<EInvalidOp>([] { Tan(kTwoTo63); }, "Invalid floating point operation");
    ExpectError<EInvalidOp>([] { Tan(-1e300_x); }, "Invalid floating point operation");
    EXPECT_TRUE(std::isfinite(static_cast<double>(Tan(kJustBelowTwoTo63))));
    // No special case near a quarter turn: the tangent just past it is large and negative.
    EXPECT_LT(static_cast<double>(Tan(1.5708_x)), -1e4);
}

TEST(Extended, SquareRootOfANegativeIsAnInvalidOperation)
{
    ExpectError<EInvalidOp>([] { Sqrt(-1); }, "Invalid floating point operation");
    ExpectError<EInvalidOp>([] { Sqrt(-0x1p-16000_x); }, "Invalid floating point operation");
    EXPECT_TRUE(Sqrt(4) == 2);
    EXPECT_TRUE(Sqrt(0) == 0);
    EXPECT_TRUE(Sqrt(-0.0_x) == 0);  // negative zero is not below zero
}

TEST(Extended, DivisionFaults)
{
    ExpectError<EZeroDivide>([] { Divide(1, 0); }, "Floating point division by zero");
    ExpectError<EZeroDivide>([] { Divide(-3, -0.0_x); }, "Floating point division by zero");
    ExpectError<EInvalidOp>([] { Divide(0, 0); }, "Invalid floating point operation");
    const Extended largest = 0xf.fffffffffffffffp16380_x;  // the largest extended value
    ExpectError<EOverflow>([&] { Divide(largest, 0.5_x); }, "Floating point overflow");
    EXPECT_TRUE(Divide(largest, 2) * 2 == largest);
    EXPECT_TRUE(Divide(1, 4) == 0.25_x);
    EXPECT_TRUE(Divide(0, 5) == 0);
}

TEST(Extended, ArcTangent)
{
    EXPECT_TRUE(ArcTan(0) == 0);
    EXPECT_NEAR(static_cast<double>(ArcTan(1)), 0.785398163397448, 1e-15);
    EXPECT_NEAR(static_cast<double>(ArcTan(1e4000_x)), 1.5707963267948966, 1e-15);
}

TEST(Extended, IntTruncatesTowardZeroAndStaysFloatingPoint)
{
    EXPECT_TRUE(Int(2.7_x) == 2);
    EXPECT_TRUE(Int(-2.7_x) == -2);
    EXPECT_TRUE(Int(1e30_x) == 1e30_x);  // far beyond any integer type
    EXPECT_TRUE(Int(-0.5_x) == 0);
}

TEST(Extended, StoreToDoubleOverflowsOnlyBeyondTheDoubleRange)
{
    const Extended max = DBL_MAX;
    const Extended halfUlp = 0x1p970_x;  // half the spacing of doubles at DBL_MAX
    // (DBL_MAX + halfUlp / 2 needs 55 bits: held exactly with 64.)
    EXPECT_EQ(StoreDouble(max), DBL_MAX);
    EXPECT_EQ(StoreDouble(-max), -DBL_MAX);
    EXPECT_EQ(StoreDouble(max + halfUlp / 2), DBL_MAX);  // rounds back down: no fault
    ExpectError<EOverflow>([&] { StoreDouble(max + halfUlp); }, "Floating point overflow");
    ExpectError<EOverflow>([] { StoreDouble(-1e400_x); }, "Floating point overflow");
    // Underflow is silent.
    EXPECT_EQ(StoreDouble(1e-400_x), 0);
    EXPECT_TRUE(std::signbit(StoreDouble(-1e-400_x)));
    EXPECT_EQ(StoreDouble(0x1p-1074_x), 0x1p-1074);  // the smallest subnormal survives
    // Rounds to nearest, ties to even.
    EXPECT_EQ(StoreDouble(1 + 0x1p-53_x), 1.0);
    EXPECT_EQ(StoreDouble(1 + 0x1p-53_x + 0x1p-63_x), 1 + 0x1p-52);
}

TEST(WrappingAdd, WrapsAtTheEndsOfThe32BitRange)
{
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(WrappingAdd(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(WrappingAdd(46, 1), 47);
}

}  // namespace
