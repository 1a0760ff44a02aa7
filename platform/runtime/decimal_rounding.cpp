#include "decimal_rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace runtime {

namespace {

// Significant digits of a double's exact decimal expansion, at the most: 767.
constexpr int kExactDigits = 780;
// Digits after the first taken in the first, cheap pass: 17 significant digits, correctly
// rounded. Enough to decide the rounding at up to 15 digits unless the digits after the
// kept ones read as an exact half; should they carry into a new leading digit, the value is
// within 10^-17 of a power of ten and rounds to it at any kept length, as it does then.
constexpr int kPrefixDigits = 16;

// Digits d1 d2 d3 ... (leading digit non-zero) of a value 0.d1d2... x 10^exponent.
struct Scientific {
    std::array<char, kExactDigits + 8> digits{};
    std::size_t count = 0;
    int exponent = 0;
};

// `precision` digits after the first, correctly rounded by to_chars (locale-independent).
// The WebAssembly build's C++ library has no floating-point to_chars: there its C library's
// printf, which prints a double's digits exactly and correctly rounded, writes them instead.
void PrintScientific(double magnitude, int precision, Scientific& out)
{
    std::array<char, kExactDigits + 32> buffer{};
#if defined(__EMSCRIPTEN__)
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, magnitude);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(length));
#else
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, precision);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
#endif
    const std::size_t e = text.find('e');
    out.count = 0;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')  // whatever the decimal point is
            out.digits[out.count++] = c;
    int exponent10 = 0;
    std::size_t i = e + 1;
    const bool negative = text[i] == '-';
    for (++i; i < text.size(); ++i)
        exponent10 = exponent10 * 10 + (text[i] - '0');
    out.exponent = (negative ? -exponent10 : exponent10) + 1;
}

// Enough digits after the first for the exact expansion of this double: m x 2^e has at most
// 17 + |e| log10(5) significant digits for e < 0, and 17 + e log10(2) for e >= 0.
int ExactPrecision(double magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    const int e = binaryExponent - 53;
    const double perBit = e < 0 ? 0.69897000433601886 : 0.30102999566398120;
    return std::min(kExactDigits, 18 + static_cast<int>(std::ceil(std::abs(e) * perBit)));
}

// Whether the digits from `from` on are all zeros (an empty tail counts as zeros).
bool AllZerosFrom(const Scientific& sci, std::size_t from)
{
    return from >= sci.count ||
           std::all_of(sci.digits.begin() + static_cast<std::ptrdiff_t>(from),
                       sci.digits.begin() + static_cast<std::ptrdiff_t>(sci.count), [](char c) { return c == '0'; });
}

}  // namespace

RoundedDecimal RoundHalfAwayFromZero(double value, int maxSignificant, int maxDecimals)
{
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return {};

    Scientific sci;
    PrintScientific(magnitude, kPrefixDigits, sci);
    // 64 bits on every platform: "no limit" on decimals is INT_MAX, and long has only 32 bits
    // on 32-bit ARM and on Windows.
    const std::int64_t keepLong =
        std::min<std::int64_t>(maxSignificant, static_cast<std::int64_t>(sci.exponent) + maxDecimals);
    if (keepLong < 0)
        return {};  // below half a unit of the last kept place
    const auto keep = static_cast<std::size_t>(keepLong);

    // A prefix that reads as an exact half may be the rounded form of something just below
    // or above it, and a prefix no longer than what is kept is itself rounded: only the
    // exact expansion can tell then.
    if (keep >= sci.count || (sci.digits[keep] == '5' && AllZerosFrom(sci, keep + 1)))
        PrintScientific(magnitude, ExactPrecision(magnitude), sci);

    RoundedDecimal out;
    out.exponent = sci.exponent;
    const std::size_t kept = std::min(keep, sci.count);
    out.digits.assign(sci.digits.data(), kept);
    if (keep < sci.count && sci.digits[keep] >= '5') {
        // Add one unit in the last kept place, carrying to the left.
        std::size_t i = out.digits.size();
        while (i > 0 && out.digits[i - 1] == '9') {
            out.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            out.digits.assign(1, '1');  // 0.999... rounded up is 0.1 x 10^(exponent + 1)
            ++out.exponent;
        } else {
            ++out.digits[i - 1];
        }
    }
    while (!out.digits.empty() && out.digits.back() == '0')
        out.digits.pop_back();
    if (out.digits.empty())
        out.exponent = 0;
    return out;
}

}  // namespace runtime
