#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "decimal_rounding.h"
#include "errors.h"
#include "extended.h"

namespace runtime {

namespace {

constexpr int kGeneralPrecision = 15;
// An exponent of this magnitude or more, as written, makes a text no number.
constexpr std::int64_t kExponentLimit = 5000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

[[noreturn]] void FailFloat(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void FailInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::string ScientificText(const RoundedDecimal& r, char separator)
{
    std::string text(1, r.digits.front());
    if (r.digits.size() > 1) {
        text += separator;
        text.append(r.digits, 1);
    }
    text += 'E';
    text += std::to_string(r.exponent - 1);  // "-" for a negative exponent, no "+", no zeros
    return text;
}

std::string PlainText(const RoundedDecimal& r, char separator)
{
    const int count = static_cast<int>(r.digits.size());
    if (r.exponent <= 0) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of + here.
        std::string text(1, '0');
        text += separator;
        text.append(static_cast<std::size_t>(-r.exponent), '0');
        text += r.digits;
        return text;
    }
    if (count <= r.exponent)
        return r.digits + std::string(static_cast<std::size_t>(r.exponent - count), '0');
    return r.digits.substr(0, static_cast<std::size_t>(r.exponent)) + separator +
           r.digits.substr(static_cast<std::size_t>(r.exponent));
}

// Powers of ten that a 64-bit significand holds exactly: 10^0 to 10^27.
constexpr int kExactPowers = 27;
std::array<Extended, kExactPowers + 1> MakePowersOfTen()
{
    std::array<Extended, kExactPowers + 1> powers{};
    Extended p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}
const std::array<Extended, kExactPowers + 1> kPowersOfTen = MakePowersOfTen();

// The decimal digits x 10^scale rounded correctly to the 64-bit significand.
Extended DecimalToExtended(const std::string& digits, long long scale)
{
    // Up to 19 digits are an exact integer in the significand; with an exact power of ten a
    // single multiplication or division rounds the result once, correctly.
    if (digits.size() <= 19 && scale >= -kExactPowers && scale <= kExactPowers) {
        std::uint64_t mantissa = 0;
        for (char c : digits)
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        const Extended m = static_cast<Extended>(mantissa);
        return scale >= 0 ? m * kPowersOfTen[static_cast<std::size_t>(scale)]
                          : m / kPowersOfTen[static_cast<std::size_t>(-scale)];
    }
    // Otherwise digits and a power of ten only, rounded correctly to the 64-bit significand.
    return ParseExtended(digits + "e" + std::to_string(scale));
}

}  // namespace

std::string GeneralNumberText(double value, char decimalSeparator)
{
    // Whole numbers below 10^15 are exact and need no rounding: their plain digits.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        if (value == 0)
            return "0";
        std::array<char, 24> buffer{};
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<long long>(value));
        return std::string(buffer.data(), result.ptr);
    }
    const RoundedDecimal r = RoundHalfAwayFromZero(value, kGeneralPrecision);
    if (r.digits.empty())
        return "0";  // also for -0: a "-" leads only a non-zero value
    const bool plain = r.exponent >= -3 && r.exponent <= kGeneralPrecision;
    const std::string body = plain ? PlainText(r, decimalSeparator) : ScientificText(r, decimalSeparator);
    return value < 0 ? "-" + body : body;
}

std::string FixedNumberText(double value, int precision, int decimals, char decimalSeparator)
{
    const RoundedDecimal r = RoundHalfAwayFromZero(value, precision, decimals);
    std::string integerPart;
    std::string fraction;
    if (r.exponent <= 0) {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-r.exponent), '0') + r.digits;
    } else {
        const auto intCount = static_cast<std::size_t>(r.exponent);
        integerPart = r.digits.substr(0, std::min(intCount, r.digits.size()));
        integerPart.resize(intCount, '0');
        if (r.digits.size() > intCount)
            fraction = r.digits.substr(intCount);
    }
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string text = (value < 0 && !r.digits.empty()) ? "-" : "";
    text += integerPart;
    if (decimals > 0) {
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

double TextToFloat(std::string_view text, char decimalSeparator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // The digits without the separator; leading zeros carry no value and are dropped.
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool sawDigit = false;
    bool sawSeparator = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            sawDigit = true;
            if (sawSeparator)
                ++fractionDigits;
            if (!(digits.empty() && c == '0'))
                digits += c;
        } else if (c == decimalSeparator && !sawSeparator) {
            sawSeparator = true;
        } else {
            break;
        }
    }
    if (!sawDigit && !sawSeparator)
        FailFloat(text);

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i >= n || !IsDigit(text[i]))
            FailFloat(text);
        for (; i < n && IsDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent >= kExponentLimit)
                FailFloat(text);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        FailFloat(text);

    Extended value = 0;
    if (!digits.empty()) {
        // Leading zeros of the fraction were dropped above but still count as places.
        const long long scale = static_cast<long long>(exponent) - fractionDigits;
        value = DecimalToExtended(digits, scale);
    }
    return StoreDouble(negative ? -value : value);
}

std::int32_t TextToInteger(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n)
        FailInteger(text);

    std::uint64_t magnitude = 0;
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    for (; i < n; ++i) {
        const int digit = hex ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0)
            FailInteger(text);
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            FailInteger(text);
    }
    // A hexadecimal number is a 32-bit pattern ("$FFFFFFFF" is -1); a sign before it negates
    // that pattern with wrap-around.
    auto pattern = static_cast<std::uint32_t>(magnitude);
    if (negative)
        pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}

std::string IntegerText(std::int32_t value)
{
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace runtime
