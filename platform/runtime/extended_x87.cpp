// The routines of extended.h on x86, where long double is the x87 extended format: the C
// library's long double functions.

#include <cmath>
#include <cstdlib>

#include "errors.h"
#include "extended.h"

namespace runtime {

namespace {
// 2^63: the argument range of the trigonometric routines.
constexpr Extended kTrigLimit = 0x1p63L;

constexpr long double Wide(Extended x)
{
    return x;
}
}  // namespace

Extended ParseExtended(const std::string& text)
{
    // strtold reads a number without a decimal point the same in every C locale.
    return std::strtold(text.c_str(), nullptr);
}

Extended Sin(Extended x)
{
    if (!(std::fabs(Wide(x)) < Wide(kTrigLimit)))
        return 0;
    return std::sin(Wide(x));
}

Extended Cos(Extended x)
{
    if (!(std::fabs(Wide(x)) < Wide(kTrigLimit)))
        return 0;
    return std::cos(Wide(x));
}

Extended Tan(Extended x)
{
    if (!(std::fabs(Wide(x)) < Wide(kTrigLimit)))
        throw EInvalidOp();
    return std::tan(Wide(x));
}

Extended ArcTan(Extended x)
{
    if (std::isnan(Wide(x)))
        throw EInvalidOp();
    return std::atan(Wide(x));
}

Extended Sqrt(Extended x)
{
    if (!(x >= 0))
        throw EInvalidOp();
    return std::sqrt(Wide(x));
}

Extended Divide(Extended dividend, Extended divisor)
{
    if (divisor == 0) {
        if (dividend == 0 || std::isnan(Wide(dividend)))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended quotient = dividend / divisor;
    if (std::isnan(Wide(quotient)))
        throw EInvalidOp();
    if (std::isinf(Wide(quotient)))
        throw EOverflow();
    return quotient;
}

Extended Int(Extended x)
{
    return std::trunc(Wide(x));
}

double StoreDouble(Extended x)
{
    if (std::isnan(Wide(x)))
        throw EInvalidOp();
    const double stored = static_cast<double>(x);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

void UseFullExtendedPrecision()
{
    // Bits 8 and 9 of the x87 control word select the precision: 11 is the 64-bit significand.
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    control = static_cast<std::uint16_t>(control | 0x0300u);
    asm volatile("fldcw %0" : : "m"(control));
}

}  // namespace runtime
