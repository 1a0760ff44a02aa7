#pragma once
// The quick path's basic operations and conversions, inline so that each operator computes
// them in registers: exact integer arithmetic on the 64-bit significand, rounded to
// nearest, ties to even, for operands and results well inside the x87 range. Included by
// extended_integer.h, whose comment says when each gives no value.

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "software_extended.h"

// The quick path needs 128-bit integers (64-bit ARM, the web, x86-64); a build may leave it
// out (TIRVANE_EXTENDED_MPFR_ONLY), so GNU MPFR computes everything, as on 32-bit ARM.
#if defined(__SIZEOF_INT128__) && !defined(TIRVANE_EXTENDED_MPFR_ONLY)
#define TIRVANE_QUICK_PATH 1
#else
#define TIRVANE_QUICK_PATH 0
#endif

// Each is forced inline: the operators that call them (extended_mpfr.cpp) then compute in
// registers, also where the build optimises for size (the web), which would not inline them.
namespace runtime::integer {

// A value's bits as another type's of the same size (std::bit_cast, which not every
// standard library here has yet).
template <class To, class From>
To BitsAs(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

#if TIRVANE_QUICK_PATH

using Wide = unsigned __int128;

namespace detail {

using Kind = Extended::Kind;

// Exponents (value = significand x 2^(exponent - 64)) the quick path takes and gives: far
// from the x87 format's ends (normal values lie from 2^-16382 to just below 2^16384), so no
// result it gives could have overflowed or become subnormal.
inline constexpr std::int64_t kLowest = -16000;
inline constexpr std::int64_t kHighest = 16000;

[[gnu::always_inline]] inline bool Inside(std::int64_t exponent)
{
    return exponent >= kLowest && exponent <= kHighest;
}

[[gnu::always_inline]] inline bool Regular(const Extended& x)
{
    return x.kind() == Extended::Kind::Regular && Inside(x.exponent());
}

// a x b in full, from four products of 32-bit halves: for WebAssembly, which has no 64 x 64
// -> 128-bit product (the compiler would call a general 128-bit multiplication).
[[gnu::always_inline]] inline Wide ProductOfHalves(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t half = 0xffffffff;
    const std::uint64_t a1 = a >> 32, a0 = a & half, b1 = b >> 32, b0 = b & half;
    const std::uint64_t low = a0 * b0, middle1 = a1 * b0, middle2 = a0 * b1, high = a1 * b1;
    const std::uint64_t middle = (low >> 32) + (middle1 & half) + (middle2 & half);
    const std::uint64_t top = high + (middle1 >> 32) + (middle2 >> 32) + (middle >> 32);
    return (Wide{top} << 64) | ((middle << 32) | (low & half));
}

// a x b in full, as the processor computes it best.
[[gnu::always_inline]] inline Wide ProductOf(std::uint64_t a, std::uint64_t b)
{
#if defined(__wasm__)
    return ProductOfHalves(a, b);
#else
    return Wide{a} * b;
#endif
}

// `exact` (its top bit 127 set, bit 0 set where bits below were lost) times 2^(exponent -
// 128), rounded to 64 bits, to nearest, ties to even.
[[gnu::always_inline]] inline std::optional<Extended> Rounded(bool negative, std::int64_t exponent, Wide exact)
{
    std::uint64_t high = static_cast<std::uint64_t>(exact >> 64);
    const std::uint64_t low = static_cast<std::uint64_t>(exact);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (low > half || (low == half && (high & 1))) {
        if (++high == 0) {  // all ones rounded up: the next power of two
            high = half;
            ++exponent;
        }
    }
    if (!Inside(exponent))
        return std::nullopt;
    return Extended::FromParts(Extended::Kind::Regular, negative, exponent, high);
}

// |a| + |b| or |a| - |b| (|a| > |b|) with the sign given: the exact sum of the significands
// aligned with the larger one's top at bit 126, what a right shift loses kept as bit 0.
[[gnu::always_inline]] inline std::optional<Extended> SumOfMagnitudes(const Extended& larger, const Extended& smaller,
                                                                     bool subtract, bool negative)
{
    const std::int64_t apart = larger.exponent() - smaller.exponent();
    // Beyond 66 bits apart the smaller changes nothing once rounded: it is below a quarter of
    // the larger's last place, also where that place halves below a power of two.
    if (apart > 66)
        return Extended::FromParts(Extended::Kind::Regular, negative, larger.exponent(), larger.significand());
    const Wide big = Wide{larger.significand()} << 63;
    const Wide shifted = Wide{smaller.significand()} << 63;
    const Wide small = shifted >> apart;
    const bool lost = (small << apart) != shifted;
    Wide exact = subtract ? big - small - (lost ? 1 : 0) : big + small;
    if (lost)
        exact |= 1;  // the exact value lies strictly between `exact` and `exact` + 1
    if (exact == 0)
        return std::nullopt;
    const int up = std::countl_zero(static_cast<std::uint64_t>(exact >> 64)) +
                   ((exact >> 64) == 0 ? std::countl_zero(static_cast<std::uint64_t>(exact)) : 0);
    return Rounded(negative, larger.exponent() + 1 - up, exact << up);
}

// Whether |a| is above |b|, and whether they are equal.
[[gnu::always_inline]] inline bool LargerMagnitude(const Extended& a, const Extended& b)
{
    return a.exponent() != b.exponent() ? a.exponent() > b.exponent() : a.significand() > b.significand();
}

[[gnu::always_inline]] inline std::optional<Extended> AddSigned(const Extended& a, const Extended& b, bool negateB)
{
    const bool bNegative = b.IsNegative() != negateB;
    if (a.kind() == Extended::Kind::Zero && Regular(b))
        return Extended::FromParts(Extended::Kind::Regular, bNegative, b.exponent(), b.significand());
    if (b.kind() == Extended::Kind::Zero && Regular(a))
        return a;
    if (a.kind() == Extended::Kind::Zero && b.kind() == Extended::Kind::Zero)  // -0 only when both are -0
        return Extended::FromParts(Extended::Kind::Zero, a.IsNegative() && bNegative, 0, 0);
    if (!Regular(a) || !Regular(b))
        return std::nullopt;
    if (a.IsNegative() == bNegative) {
        const bool aLarger = LargerMagnitude(a, b) || (a.exponent() == b.exponent() && a.significand() == b.significand());
        return aLarger ? SumOfMagnitudes(a, b, false, bNegative) : SumOfMagnitudes(b, a, false, bNegative);
    }
    if (a.exponent() == b.exponent() && a.significand() == b.significand())
        return Extended();  // x - x is +0 when rounding to nearest
    return LargerMagnitude(a, b) ? SumOfMagnitudes(a, b, true, a.IsNegative())
                                 : SumOfMagnitudes(b, a, true, bNegative);
}

// A 64-bit magnitude as a value: exact.
[[gnu::always_inline]] inline Extended OfMagnitude(bool negative, std::uint64_t magnitude)
{
    if (magnitude == 0)
        return Extended();
    const int up = std::countl_zero(magnitude);
    return Extended::FromParts(Extended::Kind::Regular, negative, 64 - up, magnitude << up);
}

}  // namespace detail

[[gnu::always_inline]] inline std::optional<Extended> Add(const Extended& a, const Extended& b)
{
    return detail::AddSigned(a, b, false);
}

[[gnu::always_inline]] inline std::optional<Extended> Subtract(const Extended& a, const Extended& b)
{
    return detail::AddSigned(a, b, true);
}

namespace detail {

// A zero times or divided by a finite non-zero value, or by a zero (times only): a zero of
// the two signs' product.
[[gnu::always_inline]] inline bool ZeroFrom(const Extended& zero, const Extended& other, bool otherMayBeZero)
{
    return zero.kind() == Extended::Kind::Zero &&
           (Regular(other) || (otherMayBeZero && other.kind() == Extended::Kind::Zero));
}

}  // namespace detail

[[gnu::always_inline]] inline std::optional<Extended> Multiply(const Extended& a, const Extended& b)
{
    if (detail::ZeroFrom(a, b, true) || detail::ZeroFrom(b, a, true))
        return Extended::FromParts(Extended::Kind::Zero, a.IsNegative() != b.IsNegative(), 0, 0);
    if (!detail::Regular(a) || !detail::Regular(b))
        return std::nullopt;
    Wide product = detail::ProductOf(a.significand(), b.significand());
    std::int64_t exponent = a.exponent() + b.exponent();
    if (!(product >> 127)) {
        product <<= 1;
        --exponent;
    }
    return detail::Rounded(a.IsNegative() != b.IsNegative(), exponent, product);
}

namespace detail {

// (high x 2^64 + low) / divisor, for a divisor with its top bit set and `high` below it: the
// 64-bit quotient and the remainder, exactly, as a long division in 32-bit digits (each
// digit estimated from the processor's 64-bit division by the divisor's top half, at most
// two too high, and lowered while its product with the whole divisor is too large).
inline std::uint64_t LongDivideByDigit(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                       std::uint64_t& remainder)
{
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    const std::uint64_t v1 = divisor >> 32, v0 = divisor & (base - 1);
    const auto digit = [&](std::uint64_t leading, std::uint64_t next) {
        std::uint64_t estimate = leading / v1, rest = leading - estimate * v1;
        while (estimate >= base || estimate * v0 > ((rest << 32) | next)) {
            --estimate;
            rest += v1;
            if (rest >= base)
                break;
        }
        return estimate;
    };
    const std::uint64_t u1 = low >> 32, u0 = low & (base - 1);
    const std::uint64_t q1 = digit(high, u1);
    // What is left is below the divisor, so exact modulo 2^64.
    const std::uint64_t middle = ((high << 32) | u1) - q1 * divisor;
    const std::uint64_t q0 = digit(middle, u0);
    remainder = ((middle << 32) | u0) - q0 * divisor;
    return (q1 << 32) | q0;
}

// The same, in the one instruction x86-64 has for it.
inline std::uint64_t DivideByDigit(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                   std::uint64_t& remainder)
{
#if defined(__x86_64__)
    std::uint64_t quotient;
    __asm__("divq %[divisor]" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), [divisor] "rm"(divisor) : "cc");
    return quotient;
#else
    return LongDivideByDigit(high, low, divisor, remainder);
#endif
}

}  // namespace detail

[[gnu::always_inline]] inline std::optional<Extended> Quotient(const Extended& a, const Extended& b)
{
    if (detail::ZeroFrom(a, b, false))
        return Extended::FromParts(Extended::Kind::Zero, a.IsNegative() != b.IsNegative(), 0, 0);
    if (!detail::Regular(a) || !detail::Regular(b))
        return std::nullopt;
    const bool negative = a.IsNegative() != b.IsNegative();
    const std::uint64_t divisor = b.significand();
    // a's significand x 2^64 / b's, from 2^63 to below 2^65: a leading one where a's is the
    // larger, the rest from one division of a digit pair by a digit.
    const bool above = a.significand() >= divisor;
    std::uint64_t remainder = 0;
    const std::uint64_t digit = detail::DivideByDigit(a.significand() - (above ? divisor : 0), 0, divisor, remainder);
    const Wide quotient = (Wide{above} << 64) | digit;
    // The quotient of the significands lies between 1/2 and 2: its top 64 bits, and how far
    // what follows is from half of their last place, from the remainder.
    std::uint64_t high = 0;
    std::int64_t exponent = a.exponent() - b.exponent();
    Wide twiceBelow = 0;  // twice what lies below the last kept place, in units of `divisor`
    if (quotient >> 64) {
        high = static_cast<std::uint64_t>(quotient >> 1);
        twiceBelow = (static_cast<Wide>(quotient & 1) * divisor + remainder);
        ++exponent;
    } else {
        high = static_cast<std::uint64_t>(quotient);
        twiceBelow = Wide{remainder} * 2;
    }
    if (twiceBelow > divisor || (twiceBelow == divisor && (high & 1))) {
        if (++high == 0) {
            high = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    if (!detail::Inside(exponent))
        return std::nullopt;
    return Extended::FromParts(Extended::Kind::Regular, negative, exponent, high);
}

[[gnu::always_inline]] inline std::optional<Extended> FromDouble(double v)
{
    const std::uint64_t bits = BitsAs<std::uint64_t>(v);
    const bool negative = bits >> 63;
    const std::uint64_t biased = (bits >> 52) & 0x7ff;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff)
        return std::nullopt;  // an infinity or a NaN
    if (biased == 0) {
        if (fraction == 0)
            return Extended::FromParts(Extended::Kind::Zero, negative, 0, 0);
        const int up = std::countl_zero(fraction);  // a subnormal double: exact all the same
        return Extended::FromParts(Extended::Kind::Regular, negative, -1010 - up, fraction << up);
    }
    return Extended::FromParts(Extended::Kind::Regular, negative, static_cast<std::int64_t>(biased) - 1022,
                               ((std::uint64_t{1} << 52) | fraction) << 11);
}

[[gnu::always_inline]] inline std::optional<Extended> FromSigned(std::int64_t v)
{
    const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return detail::OfMagnitude(v < 0, magnitude);
}

[[gnu::always_inline]] inline std::optional<Extended> FromUnsigned(std::uint64_t v)
{
    return detail::OfMagnitude(false, v);
}

[[gnu::always_inline]] inline std::optional<double> ToDouble(const Extended& x)
{
    if (x.kind() == Extended::Kind::Zero)
        return x.IsNegative() ? -0.0 : 0.0;
    if (x.kind() != Extended::Kind::Regular)
        return std::nullopt;
    std::uint64_t kept = x.significand() >> 11;
    const std::uint64_t below = x.significand() & 0x7ff;
    std::int64_t exponent = x.exponent();
    if (below > 0x400 || (below == 0x400 && (kept & 1))) {
        if (++kept >> 53) {
            kept >>= 1;
            ++exponent;
        }
    }
    // value = kept x 2^(exponent - 53): a normal double from 2^-1022 on, none from 2^1024.
    if (exponent < -1021 || exponent > 1024)
        return std::nullopt;
    const std::uint64_t bits = (std::uint64_t{x.IsNegative()} << 63) |
                               (static_cast<std::uint64_t>(exponent + 1022) << 52) |
                               (kept & ((std::uint64_t{1} << 52) - 1));
    return BitsAs<double>(bits);
}

[[gnu::always_inline]] inline std::optional<Extended> Truncated(const Extended& x)
{
    if (x.kind() != Extended::Kind::Regular)
        return std::nullopt;
    if (x.exponent() <= 0)
        return Extended::FromParts(Extended::Kind::Zero, x.IsNegative(), 0, 0);
    if (x.exponent() >= 64)
        return x;
    const std::uint64_t whole = x.significand() & ~((std::uint64_t{1} << (64 - x.exponent())) - 1);
    return Extended::FromParts(Extended::Kind::Regular, x.IsNegative(), x.exponent(), whole);
}

// -1, 0 or 1 as `a` is below, equal to or above `b`; 2 when a NaN leaves them unordered.
[[gnu::always_inline]] inline int Order(const Extended& a, const Extended& b)
{
    if (a.IsNan() || b.IsNan())
        return 2;
    // Magnitudes in one order: zero, the regular values by exponent and significand, infinity.
    using Kind = Extended::Kind;
    const auto rank = [](const Extended& x) { return x.kind() == Kind::Zero ? 0 : x.kind() == Kind::Regular ? 1 : 2; };
    const auto magnitude = [&](const Extended& x, const Extended& y) {
        if (rank(x) != rank(y))
            return rank(x) < rank(y) ? -1 : 1;
        if (rank(x) != 1)
            return 0;
        if (x.exponent() != y.exponent())
            return x.exponent() < y.exponent() ? -1 : 1;
        return x.significand() == y.significand() ? 0 : x.significand() < y.significand() ? -1 : 1;
    };
    const bool aNegative = a.IsNegative() && a.kind() != Kind::Zero;
    const bool bNegative = b.IsNegative() && b.kind() != Kind::Zero;
    if (aNegative != bNegative)
        return aNegative ? -1 : 1;
    const int order = magnitude(a, b);
    return aNegative ? -order : order;
}


#else  // no quick path: GNU MPFR computes everything

inline std::optional<Extended> Add(const Extended&, const Extended&) { return std::nullopt; }
inline std::optional<Extended> Subtract(const Extended&, const Extended&) { return std::nullopt; }
inline std::optional<Extended> Multiply(const Extended&, const Extended&) { return std::nullopt; }
inline std::optional<Extended> Quotient(const Extended&, const Extended&) { return std::nullopt; }
inline std::optional<Extended> FromDouble(double) { return std::nullopt; }
inline std::optional<Extended> FromSigned(std::int64_t) { return std::nullopt; }
inline std::optional<Extended> FromUnsigned(std::uint64_t) { return std::nullopt; }
inline std::optional<double> ToDouble(const Extended&) { return std::nullopt; }
inline std::optional<Extended> Truncated(const Extended&) { return std::nullopt; }
inline int Order(const Extended&, const Extended&) { return 3; }

#endif

}  // namespace runtime::integer
