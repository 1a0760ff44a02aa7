#pragma once
// Extended-precision arithmetic (64-bit significand, round to nearest) with the fault model
// of the run-time: invalid operations, division by zero and overflow raise errors; underflow
// and inexact results are silent. No routine here ever returns a NaN or an infinity.
//
// Plain +, -, * on Extended operands are used directly by the computations; they cannot
// leave the extended range for operands that came from doubles. Every step that can fault
// goes through one of the routines below.

#include <cstdint>
#include <limits>
#include <string>

#if defined(TIRVANE_X87_EXTENDED)
#define TIRVANE_NATIVE_EXTENDED 1
#else
#include "software_extended.h"
#endif

namespace runtime {

#if TIRVANE_NATIVE_EXTENDED
// On Windows (and on x86 where the build asks for it), long double is the x87 extended
// format itself, with the x87's own routines.
using Extended = long double;

namespace literals {
// A constant as written, converted by the compiler straight to the 64-bit significand:
// 0.835608_x. (Elsewhere the software type reads the literal's digits itself.)
constexpr Extended operator""_x(long double value)
{
    return value;
}
}  // namespace literals
#endif
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have a 64-bit significand (x87 extended format)");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE binary64");

// A decimal or hexadecimal number text ("1234e-5", "0x1p63") rounded correctly to the
// 64-bit significand. The text must be a valid C number: the number texts check it first.
Extended ParseExtended(const std::string& text);

// Sine and cosine; an argument of magnitude 2^63 or more gives 0.
Extended Sin(Extended x);
Extended Cos(Extended x);
// Tangent; an argument of magnitude 2^63 or more raises EInvalidOp. No special case near 90°.
Extended Tan(Extended x);
Extended ArcTan(Extended x);
// Square root; a negative argument raises EInvalidOp.
Extended Sqrt(Extended x);
// Quotient; non-zero / 0 raises EZeroDivide, 0 / 0 raises EInvalidOp, a quotient beyond
// the extended range raises EOverflow.
Extended Divide(Extended dividend, Extended divisor);
// Truncation toward zero keeping a floating-point result: 2.7 gives 2, -2.7 gives -2.
Extended Int(Extended x);
// The store of an extended value into a double: rounded to nearest; a value beyond the
// double range raises EOverflow; underflow is silent (a subnormal or zero).
double StoreDouble(Extended x);

// Sets the processor's extended arithmetic to the full 64-bit significand for the calling
// thread. A thread may start at 53 bits (Windows sets that for threads it creates itself),
// so every click sets it before computing. Nothing to do where Extended is a software type.
void UseFullExtendedPrecision();

// 32-bit signed counter arithmetic that wraps around instead of overflowing, as the
// counters of the day loop do when a day of month near 2^31 is typed in.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace runtime
