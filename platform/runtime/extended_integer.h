#pragma once
// The software extended type's quick path: the basic operations and conversions computed
// with integers, exactly as GNU MPFR rounds them (to nearest, ties to even, at 64 bits), for
// operands and results well inside the x87 range. Each gives no value where it does not
// apply (a zero's sign to decide, an infinity or a NaN, a result near the range's ends, a
// double result that would be subnormal, a processor without 128-bit integers), and the
// caller takes GNU MPFR's result there instead.

#include <cstdint>
#include <optional>

#include "extended_integer_basic.h"  // Add, Subtract, Multiply, Quotient, the conversions, Order
#include "software_extended.h"

namespace runtime::integer {

// Sine and cosine for magnitudes from 2^-31 to below 2^30: evaluated in 126-bit fixed point
// within a stated error bound, and given only where every value within that bound rounds
// to the same 64-bit result (Ziv's test), which is then the correctly rounded one.
std::optional<Extended> Sine(const Extended& x);
std::optional<Extended> Cosine(const Extended& x);
// Tangent in the same range: the quotient of the two series, within their bounds and that
// of the division.
std::optional<Extended> Tangent(const Extended& x);
// A decimal number text ("64.5", "-1e-7", "0.835608") of at most 19 significant digits and
// a power of ten from 10^-27 to 10^27 at most, rounded correctly: the digits and the power
// are exact, so one rounded product or quotient is the correctly rounded value. None for
// anything else (hexadecimal, more digits, a wider range, a text that is no number).
std::optional<Extended> Decimal(const char* text);
// Square root of a positive value: exact integer root, rounded to nearest.
std::optional<Extended> SquareRoot(const Extended& x);

#if TIRVANE_QUICK_PATH
// What the sine, cosine and tangent are rounded from: value x 2^scale, negated if
// `negative`, at most `error` x 2^scale from the exact one (the bound the rounding test
// assumes, which a test measures against a 400-bit MPFR value).
struct Approximation {
    bool negative;
    Wide value;
    Wide error;
    int scale;
};
// floor(a x 2^127 / b) for a and b with their top bits at 127, exactly: a quotient from 2^126
// to below 2^128.
Wide NormalisedQuotient(Wide a, Wide b);
std::optional<Approximation> TrigonometricApproximation(const Extended& x, bool cosine);
std::optional<Approximation> TangentApproximation(const Extended& x);
// Arctangent for magnitudes from 2^-31 to below 2^32, from a table of atan(j/16), j = 0 to
// 16, in units of 2^-126 and cut off there (computed once, by MPFR), the rest by its series.
struct ArcTangents {
    Wide of[17];
};
std::optional<Approximation> ArcTangentApproximation(const Extended& x, const ArcTangents& table);
// The approximation rounded where every value within its bound rounds alike (Ziv's test).
std::optional<Extended> RoundedApproximation(const Approximation& a);
#endif

}  // namespace runtime::integer
