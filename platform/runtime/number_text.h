#pragma once
// The run-time's number texts. The decimal separator is always an explicit argument: no
// conversion here consults the C locale, and no digit grouping is written or accepted.

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// General number text: 15 significant digits rounded half away from zero, trailing zeros
// dropped; plain notation while the value is 0.d x 10^E with E from -3 to 15, scientific
// otherwise ("1E15", "1,5E-5"). Whole numbers below 10^15 come out as bare digits.
std::string GeneralNumberText(double value, char decimalSeparator);

// Fixed number text: at most `precision` significant digits and exactly `decimals` digits
// after the separator, rounded half away from zero; never an exponent, no grouping.
std::string FixedNumberText(double value, int precision, int decimals, char decimalSeparator);

// Text to floating point: spaces, sign, digits with at most one separator (a lone separator
// reads as 0), an optional exponent below 5000 in magnitude, spaces. The value is formed with
// a 64-bit significand and then stored as a double (EOverflow beyond the double range).
// Anything else raises EConvertError "'<text>' is not a valid floating point value".
double TextToFloat(std::string_view text, char decimalSeparator);

// Text to integer: leading spaces, an optional sign, then decimal digits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X" taken as a 32-bit pattern; nothing may follow.
// Anything else raises EConvertError "'<text>' is not a valid integer value".
std::int32_t TextToInteger(std::string_view text);

// Integer text: decimal digits with a leading "-" for a negative value.
std::string IntegerText(std::int32_t value);

}  // namespace runtime
