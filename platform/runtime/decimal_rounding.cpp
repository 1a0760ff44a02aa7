#include "decimal_rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace runtime {

namespace {

// Significant digits of a double's exact decimal expansion, at the most: 767.
constexpr int kExactDigits = 780;
// Digits taken in the first, cheap pass. A double's expansion never starts with more than
// about 17 nines, so rounding at this length never carries into a new leading digit, and
// the exponent read from it is the exact one.
constexpr int kPrefixDigits = 40;

struct Scientific {
    std::string digits;  // d1 d2 d3 ... as printed, leading digit non-zero
    int exponent = 0;    // value = 0.d1d2... x 10^exponent
};

// `precision` digits after the first, correctly rounded by to_chars (locale-independent).
Scientific PrintScientific(double magnitude, int precision)
{
    std::array<char, kExactDigits + 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, precision);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    Scientific out;
    out.digits.reserve(static_cast<std::size_t>(precision) + 1);
    for (char c : text.substr(0, e))
        if (c != '.')
            out.digits += c;
    int exponent10 = 0;
    const std::string_view expText = text.substr(e + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent10);
    out.exponent = exponent10 + 1;
    return out;
}

// Whether the digits from `from` on are all zeros (an empty tail counts as zeros).
bool AllZerosFrom(const std::string& digits, std::size_t from)
{
    return from >= digits.size() ||
           std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(from), digits.end(),
                       [](char c) { return c == '0'; });
}

}  // namespace

RoundedDecimal RoundHalfAwayFromZero(double value, int maxSignificant, int maxDecimals)
{
    const double magnitude = std::fabs(value);
    if (magnitude == 0)
        return {};

    Scientific sci = PrintScientific(magnitude, kPrefixDigits);
    const long keepLong = std::min<long>(maxSignificant, static_cast<long>(sci.exponent) + maxDecimals);
    if (keepLong < 0)
        return {};  // below half a unit of the last kept place
    const auto keep = static_cast<std::size_t>(keepLong);

    // A prefix that reads as an exact half may be the rounded form of something just below
    // it, and a prefix shorter than what is kept is itself rounded: only the exact expansion
    // can tell then.
    if (keep >= sci.digits.size() || (sci.digits[keep] == '5' && AllZerosFrom(sci.digits, keep + 1)))
        sci = PrintScientific(magnitude, kExactDigits);

    RoundedDecimal out;
    out.exponent = sci.exponent;
    if (keep >= sci.digits.size()) {
        out.digits = sci.digits;
    } else {
        out.digits = sci.digits.substr(0, keep);
        if (sci.digits[keep] >= '5') {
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
    }
    while (!out.digits.empty() && out.digits.back() == '0')
        out.digits.pop_back();
    if (out.digits.empty())
        out.exponent = 0;
    return out;
}

}  // namespace runtime
