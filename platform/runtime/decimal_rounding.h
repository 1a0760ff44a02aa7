#pragma once
// Rounding of a double to a number of significant decimal digits, half away from zero,
// decided on the exact decimal expansion of the double (printf and to_chars round half to
// even, which differs exactly at the ties).

#include <climits>
#include <string>

namespace runtime {

// A non-negative value written as 0.d1d2d3... x 10^exponent. `digits` has no trailing
// zeros; an empty `digits` is the value zero (its exponent is then 0).
struct RoundedDecimal {
    std::string digits;
    int exponent = 0;
};

// Rounds the magnitude of `value` to at most `maxSignificant` significant digits and at most
// `maxDecimals` digits after the decimal point, whichever keeps fewer; a first dropped digit
// of 5 or more rounds the magnitude up. The sign of `value` is ignored.
RoundedDecimal RoundHalfAwayFromZero(double value, int maxSignificant, int maxDecimals = INT_MAX);

}  // namespace runtime
