// The software extended type's integer quick path against GNU MPFR, bit for bit: a million
// operands per operation, chosen to be hard (significands ending in long runs of zeros or
// ones, so results fall on and next to halfway points; exponents close together, so sums
// cancel, and far apart, so what is shifted out decides; values near the ends of the range
// and of the double range; zeros, infinities and NaNs), and how often the quick path served.

#include "platform/runtime/extended.h"

#if !TIRVANE_NATIVE_EXTENDED

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#define MPFR_USE_INTMAX_T 1  // mpfr_set_uj: 64-bit integers also where long has 32 bits
#include <mpfr.h>

#include "platform/runtime/extended_integer.h"
#include "platform/runtime/extended_reference.h"

namespace {

using runtime::Extended;
using Kind = Extended::Kind;

// A million operands per operation, or as many as TIRVANE_EXTENDED_CASES asks (the long run,
// ./run test-arithmetic-long, asks for a billion).
const int kCases = [] {
    const char* asked = std::getenv("TIRVANE_EXTENDED_CASES");
    const long long cases = asked != nullptr ? std::atoll(asked) : 0;
    return cases > 0 && cases <= 2000000000 ? static_cast<int>(cases) : 1000000;
}();

class HardValues {
public:
    explicit HardValues(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Significand()
    {
        std::uint64_t bits = random_() | (std::uint64_t{1} << 63);
        const int run = static_cast<int>(random_() % 48);
        switch (random_() % 4) {
        case 0: bits &= ~((std::uint64_t{1} << run) - 1); break;  // ends in zeros
        case 1: bits |= (std::uint64_t{1} << run) - 1; break;     // ends in ones
        default: break;
        }
        return bits;
    }

    // Mostly near `around`; now and then anywhere in the x87 range, or a special value.
    Extended Value(std::int64_t around)
    {
        const bool negative = random_() & 1;
        switch (random_() % 64) {
        case 0: return Extended::FromParts(Kind::Zero, negative, 0, 0);
        case 1: return Extended::FromParts(Kind::Infinite, negative, 0, 0);
        case 2: return Extended::FromParts(Kind::Nan, false, 0, 0);
        case 3: return Extended::FromParts(Kind::Regular, negative, Exponent(-16444, 16384), Significand());
        case 4: return Extended::FromParts(Kind::Regular, negative, Exponent(15990, 16010), Significand());
        default: break;
        }
        return Extended::FromParts(Kind::Regular, negative, around + Exponent(-80, 80), Significand());
    }

    std::int64_t Exponent(std::int64_t from, std::int64_t to)
    {
        return from + static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(to - from + 1));
    }

    std::uint64_t Bits() { return random_(); }

    // A 64-bit digit of an integer division or product: all ones, zero, a power of two, just
    // below all ones, a run of ones, or any; where digit estimates are most often too high
    // and carries run furthest.
    std::uint64_t Digit()
    {
        switch (random_() % 6) {
        case 0: return ~std::uint64_t{0};
        case 1: return std::uint64_t{0};
        case 2: return std::uint64_t{1} << (random_() % 64);
        case 3: return ~std::uint64_t{0} - random_() % 4;
        case 4: return (random_() | std::uint64_t{0xffffffff}) << (random_() % 33);
        default: return random_();
        }
    }

private:
    std::mt19937_64 random_;
};

std::string Parts(const Extended& x)
{
    return std::to_string(static_cast<int>(x.kind())) + (x.IsNegative() ? " -" : " +") + " 2^" +
           std::to_string(x.exponent()) + " x " + std::to_string(x.significand());
}

bool Same(const Extended& a, const Extended& b)
{
    if (a.IsNan() || b.IsNan())
        return a.IsNan() && b.IsNan();
    return a.kind() == b.kind() && a.IsNegative() == b.IsNegative() && a.exponent() == b.exponent() &&
           a.significand() == b.significand();
}

#if TIRVANE_QUICK_PATH
using Quick = std::optional<Extended> (*)(const Extended&, const Extended&);
using Reference = Extended (*)(const Extended&, const Extended&);

// Every quick result equal to MPFR's; the quick path taken in most cases.
void CheckOperation(const char* name, Quick quick, Reference reference, std::uint64_t seed)
{
    HardValues values(seed);
    int served = 0, wrong = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::int64_t around = values.Exponent(-300, 300);
        const Extended a = values.Value(around), b = values.Value(around);
        const std::optional<Extended> fast = quick(a, b);
        if (!fast)
            continue;
        ++served;
        const Extended exact = reference(a, b);
        if (!Same(*fast, exact) && ++wrong <= 5)
            ADD_FAILURE() << name << "(" << Parts(a) << ", " << Parts(b) << "): " << Parts(*fast) << ", MPFR "
                          << Parts(exact);
    }
    EXPECT_EQ(wrong, 0) << name;
    EXPECT_GT(served, kCases / 10 * 8) << name << ": the quick path served " << served;
}
#endif

// The routines as the cores call them, first as they choose their path and then with the
// fallback forced for every argument: the same result as MPFR's each time, and a fallback
// counted for each forced call. Arguments as for the quick path's tests: for tangents, sines
// and cosines mostly from 2^-40 to 2^40 and below 2^63 each, for arctangents and square roots
// (of magnitudes) anywhere.
TEST(ExtendedFallback, ForcedThroughMpfrGivesTheSameResults)
{
    struct Routine {
        const char* name;
        Extended (*routine)(Extended);
        Extended (*reference)(const Extended&);
        bool anyMagnitude;
    };
    const Routine routines[] = {
        {"sin", runtime::Sin, runtime::reference::Sine, false},
        {"cos", runtime::Cos, runtime::reference::Cosine, false},
        {"tan", runtime::Tan, runtime::reference::Tangent, false},
        {"atan", runtime::ArcTan, runtime::reference::ArcTangent, true},
        {"sqrt", runtime::Sqrt, runtime::reference::SquareRoot, true},
    };
    HardValues values(18);
    for (const Routine& r : routines) {
        int wrong = 0, checked = 0;
        std::uint64_t forcedFallbacks = 0;
        for (int i = 0; i < kCases / 5; ++i) {
            Extended x = values.Value(r.anyMagnitude ? values.Exponent(-300, 300) : values.Exponent(-40, 40));
            // (From 2^63 on the trigonometric routines give 0 or fault, as the x87 does.)
            if (x.kind() != Kind::Regular || (!r.anyMagnitude && x.exponent() > 63))
                continue;
            if (r.routine == runtime::Sqrt && x.IsNegative())
                x = -x;
            const Extended exact = r.reference(x);
            const Extended chosen = r.routine(x);
            runtime::reference::ForceFallback(true);
            const std::uint64_t before = runtime::reference::Fallbacks();
            const Extended forced = r.routine(x);
            forcedFallbacks += runtime::reference::Fallbacks() - before;
            runtime::reference::ForceFallback(false);
            ++checked;
            if ((!Same(chosen, exact) || !Same(forced, exact)) && ++wrong <= 5)
                ADD_FAILURE() << r.name << "(" << Parts(x) << "): " << Parts(chosen) << " and, forced, "
                              << Parts(forced) << "; MPFR " << Parts(exact);
        }
        EXPECT_EQ(wrong, 0) << r.name;
#if TIRVANE_QUICK_PATH
        // (Without the quick path MPFR computes every step of a call, its conversions too.)
        EXPECT_EQ(forcedFallbacks, static_cast<std::uint64_t>(checked)) << r.name;
#else
        EXPECT_GE(forcedFallbacks, static_cast<std::uint64_t>(checked)) << r.name;
#endif
    }
}

#if TIRVANE_QUICK_PATH

TEST(ExtendedQuickPath, SumsAsMpfr)
{
    CheckOperation("add", runtime::integer::Add, runtime::reference::Add, 1);
}

TEST(ExtendedQuickPath, DifferencesAsMpfr)
{
    CheckOperation("subtract", runtime::integer::Subtract, runtime::reference::Subtract, 2);
}

TEST(ExtendedQuickPath, ProductsAsMpfr)
{
    CheckOperation("multiply", runtime::integer::Multiply, runtime::reference::Multiply, 3);
}

TEST(ExtendedQuickPath, QuotientsAsMpfr)
{
    CheckOperation("divide", runtime::integer::Quotient, runtime::reference::Quotient, 4);
}

TEST(ExtendedQuickPath, ComparisonsAndTruncationAsMpfr)
{
    HardValues values(5);
    for (int i = 0; i < kCases; ++i) {
        const std::int64_t around = values.Exponent(-70, 70);
        const Extended a = values.Value(around);
        // Equal values now and then, also zeros of both signs.
        const Extended b = i % 7 == 0 ? (a.kind() == Kind::Zero ? -a : a) : values.Value(around);
        ASSERT_EQ(runtime::integer::Order(a, b), runtime::reference::Order(a, b)) << Parts(a) << " " << Parts(b);
        if (const auto whole = runtime::integer::Truncated(a)) {
            ASSERT_TRUE(Same(*whole, runtime::reference::Truncated(a))) << Parts(a);
        }
    }
}

TEST(ExtendedQuickPath, ConversionsAsMpfr)
{
    HardValues values(6);
    int served = 0;
    for (int i = 0; i < kCases; ++i) {
        // Any double's bits: subnormals, infinities and NaNs among them.
        const double d = runtime::integer::BitsAs<double>(values.Bits());
        if (const auto in = runtime::integer::FromDouble(d)) {
            ++served;
            ASSERT_TRUE(Same(*in, runtime::reference::FromDouble(d))) << d;
        }
        const auto whole = static_cast<std::int64_t>(values.Bits() >> (values.Bits() % 64));
        const std::int64_t signedWhole = values.Bits() & 1 ? -whole : whole;
        ASSERT_TRUE(Same(*runtime::integer::FromSigned(signedWhole), runtime::reference::FromSigned(signedWhole)));
        const std::uint64_t unsignedWhole = values.Bits();
        ASSERT_TRUE(Same(*runtime::integer::FromUnsigned(unsignedWhole), runtime::reference::FromUnsigned(unsignedWhole)));
        // Back to a double: around the double range's ends too, where it overflows or
        // becomes subnormal, and halfway between two doubles.
        const Extended x = values.Value(values.Exponent(-1100, 1100));
        if (const auto out = runtime::integer::ToDouble(x)) {
            const double exact = runtime::reference::ToDouble(x);
            ASSERT_EQ(runtime::integer::BitsAs<std::uint64_t>(*out), runtime::integer::BitsAs<std::uint64_t>(exact)) << Parts(x);
        }
    }
    EXPECT_GT(served, kCases / 10 * 9);
    for (const std::int64_t edge : {INT64_MIN, INT64_MAX, std::int64_t{0}, std::int64_t{-1}})
        EXPECT_TRUE(Same(*runtime::integer::FromSigned(edge), runtime::reference::FromSigned(edge))) << edge;
}

// Sine and cosine: arguments anywhere from 2^-40 to 2^40 (the quick path takes 2^-31 to
// 2^30), many of them next to multiples of pi/2, where the reduced argument is tiny and the
// result small (sine) or next to 1 (cosine).
void CheckTrigonometric(const char* name, std::optional<Extended> (*quick)(const Extended&),
                        Extended (*reference)(const Extended&), std::uint64_t seed)
{
    HardValues values(seed);
    const Extended halfPi = runtime::ParseExtended("1.5707963267948966192313216916397514");
    int inRange = 0, served = 0, wrong = 0;
    for (int i = 0; i < kCases; ++i) {
        Extended x = values.Value(values.Exponent(-40, 40));
        if (i % 4 == 0) {  // next to k pi/2: a multiple rounded, moved a few last places
            const Extended k = static_cast<std::int64_t>(values.Bits() % 2000000) - 1000000;
            x = k * halfPi;
            if (x.kind() == Kind::Regular)
                x = Extended::FromParts(Kind::Regular, x.IsNegative(), x.exponent(),
                                        x.significand() + (values.Bits() % 64) - 32);
        }
        inRange += x.kind() == Kind::Zero || (x.kind() == Kind::Regular && x.exponent() >= -30 && x.exponent() <= 30);
        const std::optional<Extended> fast = quick(x);
        if (!fast)
            continue;
        ++served;
        const Extended exact = reference(x);
        if (!Same(*fast, exact) && ++wrong <= 5)
            ADD_FAILURE() << name << "(" << Parts(x) << "): " << Parts(*fast) << ", MPFR " << Parts(exact);
    }
    EXPECT_EQ(wrong, 0) << name;
    // Within its range the rounding test leaves only results too close to a rounding
    // boundary, or too small (next to a multiple of pi/2), to MPFR.
    EXPECT_GT(served, inRange / 10 * 9) << name << ": the quick path served " << served << " of " << inRange;
    std::printf("%s: the quick path served %d of %d in its range\n", name, served, inRange);
}

TEST(ExtendedQuickPath, SinesAsMpfr)
{
    CheckTrigonometric("sin", runtime::integer::Sine, runtime::reference::Sine, 7);
}

TEST(ExtendedQuickPath, CosinesAsMpfr)
{
    CheckTrigonometric("cos", runtime::integer::Cosine, runtime::reference::Cosine, 8);
}

// The error bound each rounding test assumes, against the exact value to 400 bits: how far
// the approximation really is, as a share of the bound, at the most over many arguments.
double LargestShareOfTheBound(std::optional<runtime::integer::Approximation> (*approximate)(const Extended&),
                              int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), std::uint64_t seed)
{
    HardValues values(seed);
    mpfr_t x, truth, approximation, difference;
    mpfr_inits2(400, x, truth, approximation, difference, static_cast<mpfr_ptr>(nullptr));
    double largest = 0;
    for (int i = 0; i < 100000; ++i) {
        const Extended argument = Extended::FromParts(Kind::Regular, values.Bits() & 1, values.Exponent(-30, 30),
                                                      values.Significand());
        const auto a = approximate(argument);
        if (!a)
            continue;
        mpfr_set_uj_2exp(x, argument.significand(), static_cast<intmax_t>(argument.exponent() - 64), MPFR_RNDN);
        if (argument.IsNegative())
            mpfr_neg(x, x, MPFR_RNDN);
        exact(truth, x, MPFR_RNDN);
        mpfr_set_uj_2exp(approximation, static_cast<std::uint64_t>(a->value >> 64), 64, MPFR_RNDN);
        mpfr_set_uj(difference, static_cast<std::uint64_t>(a->value), MPFR_RNDN);
        mpfr_add(approximation, approximation, difference, MPFR_RNDN);
        mpfr_mul_2si(approximation, approximation, a->scale, MPFR_RNDN);
        if (a->negative)
            mpfr_neg(approximation, approximation, MPFR_RNDN);
        mpfr_sub(difference, approximation, truth, MPFR_RNDN);
        mpfr_abs(difference, difference, MPFR_RNDN);
        mpfr_mul_2si(difference, difference, -a->scale, MPFR_RNDN);  // in units of 2^scale
        const double share = mpfr_get_d(difference, MPFR_RNDU) / static_cast<double>(a->error);
        largest = share > largest ? share : largest;
    }
    mpfr_clears(x, truth, approximation, difference, static_cast<mpfr_ptr>(nullptr));
    return largest;
}

TEST(ExtendedQuickPath, ErrorBoundsHoldAgainst400Bits)
{
    const auto sine = [](const Extended& x) { return runtime::integer::TrigonometricApproximation(x, false); };
    const auto cosine = [](const Extended& x) { return runtime::integer::TrigonometricApproximation(x, true); };
    const auto arctangent = [](const Extended& x) {
        return runtime::integer::ArcTangentApproximation(x, runtime::reference::ArcTangentTable());
    };
    // Each approximation's largest error, as a share of its bound, against the share the
    // analysis beside the code gives as the worst case: the sine's and cosine's bounds are
    // 64 units for the terms in fixed point (23 analysed) and twice the analysed error of the
    // terms in doubles, so at most half; the arctangent's likewise (18 of its 64 units); the
    // tangent's bound is relative, made from the two series' bounds taken over twice.
    struct Measured {
        const char* name;
        double share;
        double analysed;
    };
    const Measured measured[] = {
        {"sin", LargestShareOfTheBound(+sine, mpfr_sin, 11), 0.5},
        {"cos", LargestShareOfTheBound(+cosine, mpfr_cos, 12), 0.5},
        {"tan", LargestShareOfTheBound(runtime::integer::TangentApproximation, mpfr_tan, 13), 0.5},
        {"atan", LargestShareOfTheBound(+arctangent, mpfr_atan, 14), 0.5},
    };
    for (const auto& [name, share, analysed] : measured) {
        std::printf("%s: the approximation's largest error is %.3f of its bound (the analysis: %.3f)\n", name, share,
                    analysed);
        EXPECT_LT(share, analysed) << name;
    }
}

// Decimal texts as the cores' constants and the number fields give them, and beyond what the
// quick path reads (20 digits, powers of ten past 10^27, hexadecimal): the quick reading
// equal to MPFR's wherever it gives one, and the public reading equal to MPFR's always.
TEST(ExtendedQuickPath, DecimalsAsMpfr)
{
    HardValues values(19);
    int served = 0, wrong = 0;
    for (int i = 0; i < kCases; ++i) {
        std::string digits;
        const int count = 1 + static_cast<int>(values.Bits() % 21);
        const int zeros = static_cast<int>(values.Bits() % 4);
        digits.append(static_cast<std::size_t>(zeros), '0');
        for (int d = 0; d < count; ++d)
            digits += static_cast<char>('0' + (values.Bits() % 4 == 0 ? 9 : values.Bits() % 10));
        std::string text = values.Bits() % 3 == 0 ? "-" : "";
        const std::size_t point = values.Bits() % (digits.size() + 1);
        const bool withPoint = point < digits.size() && values.Bits() % 2;
        text += digits.substr(0, point) + (withPoint ? "." : "") + digits.substr(point);
        if (values.Bits() % 2)
            text += "e" + std::to_string(static_cast<int>(values.Bits() % 81) - 40);
        if (values.Bits() % 50 == 0)
            text = "0x1.8p" + std::to_string(static_cast<int>(values.Bits() % 20));
        const Extended exact = runtime::reference::Parse(text.c_str());
        if (const std::optional<Extended> fast = runtime::integer::Decimal(text.c_str())) {
            ++served;
            if (!Same(*fast, exact) && ++wrong <= 5)
                ADD_FAILURE() << text << ": " << Parts(*fast) << ", MPFR " << Parts(exact);
        }
        if (!Same(runtime::ParseExtended(text), exact) && ++wrong <= 5)
            ADD_FAILURE() << text << " read publicly: " << Parts(runtime::ParseExtended(text)) << ", MPFR "
                          << Parts(exact);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(served, kCases / 10 * 5);
    // What is no decimal the quick path leaves alone.
    for (const char* other : {"", "-", ".", "1e", "1e+", "0x10", "1.5.2", "12a", "inf"})
        EXPECT_FALSE(runtime::integer::Decimal(other)) << other;
}

// The long division in 64-bit digits against the plainest one, a bit at a time, on divisors
// and dividends whose digits are all ones, all zeros or just above a power of two, where
// each digit's estimate is most often too high, and on random ones.
runtime::integer::Wide QuotientBitByBit(runtime::integer::Wide a, runtime::integer::Wide b)
{
    runtime::integer::Wide quotient = 0, rest = a;
    if (rest >= b) {
        rest -= b;
        quotient = 1;
    }
    for (int i = 0; i < 127; ++i) {
        const bool carry = rest >> 127;
        rest <<= 1;
        quotient <<= 1;
        if (carry || rest >= b) {
            rest -= b;
            quotient |= 1;
        }
    }
    return quotient;
}

TEST(ExtendedQuickPath, LongDivisionIsExact)
{
    using runtime::integer::Wide;
    HardValues values(16);
    const auto normalised = [&values] { return ((Wide{values.Digit()} << 64) | values.Digit()) | (Wide{1} << 127); };
    int wrong = 0;
    for (int i = 0; i < kCases; ++i) {
        const Wide a = normalised(), b = normalised();
        const Wide fast = runtime::integer::NormalisedQuotient(a, b), exact = QuotientBitByBit(a, b);
        if (fast != exact && ++wrong <= 5)
            ADD_FAILURE() << std::hex << static_cast<std::uint64_t>(a >> 64) << ":" << static_cast<std::uint64_t>(a)
                          << " / " << static_cast<std::uint64_t>(b >> 64) << ":" << static_cast<std::uint64_t>(b);
    }
    EXPECT_EQ(wrong, 0);
}

// The full product of two digits from 32-bit halves (what WebAssembly computes) against the
// compiler's 128-bit product.
TEST(ExtendedQuickPath, ProductsOfHalvesAreExact)
{
    using runtime::integer::Wide;
    HardValues values(20);
    int wrong = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::uint64_t a = values.Digit(), b = values.Digit();
        if (runtime::integer::detail::ProductOfHalves(a, b) != Wide{a} * b && ++wrong <= 5)
            ADD_FAILURE() << std::hex << a << " x " << b;
    }
    EXPECT_EQ(wrong, 0);
}

// The division of a digit pair by a digit, both ways it is computed (the portable long
// division in 32-bit digits and the one this processor may have), against the compiler's
// 128-bit division.
TEST(ExtendedQuickPath, DigitDivisionIsExact)
{
    using runtime::integer::Wide;
    HardValues values(17);
    int wrong = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::uint64_t divisor = values.Digit() | (std::uint64_t{1} << 63);
        std::uint64_t high = values.Digit();
        if (high >= divisor)
            high = divisor - 1 - high % 3;
        const std::uint64_t low = values.Digit();
        const Wide dividend = (Wide{high} << 64) | low;
        const std::uint64_t quotient = static_cast<std::uint64_t>(dividend / divisor);
        const std::uint64_t remainder = static_cast<std::uint64_t>(dividend % divisor);
        std::uint64_t portableRest = 0, ownRest = 0;
        const std::uint64_t portable = runtime::integer::detail::LongDivideByDigit(high, low, divisor, portableRest);
        const std::uint64_t own = runtime::integer::detail::DivideByDigit(high, low, divisor, ownRest);
        if ((portable != quotient || portableRest != remainder || own != quotient || ownRest != remainder) &&
            ++wrong <= 5)
            ADD_FAILURE() << std::hex << high << ":" << low << " / " << divisor;
    }
    EXPECT_EQ(wrong, 0);
}

std::optional<Extended> QuickArcTangent(const Extended& x)
{
    const auto a = runtime::integer::ArcTangentApproximation(x, runtime::reference::ArcTangentTable());
    return a ? runtime::integer::RoundedApproximation(*a) : std::nullopt;
}

TEST(ExtendedQuickPath, ArcTangentsAsMpfr)
{
    CheckTrigonometric("atan", QuickArcTangent, runtime::reference::ArcTangent, 15);
}

TEST(ExtendedQuickPath, TangentsAsMpfr)
{
    CheckTrigonometric("tan", runtime::integer::Tangent, runtime::reference::Tangent, 9);
}

// Square roots of every positive value, near the range's ends too: the integer root is exact,
// so the quick path serves them all but those near the ends.
TEST(ExtendedQuickPath, SquareRootsAsMpfr)
{
    HardValues values(10);
    int served = 0;
    for (int i = 0; i < kCases; ++i) {
        Extended x = values.Value(values.Exponent(-300, 300));
        if (x.IsNegative())
            x = -x;
        if (i % 3 == 0 && x.kind() == Kind::Regular) {  // squares and their neighbours
            const Extended root = Extended::FromParts(Kind::Regular, false, x.exponent() / 2, values.Significand());
            const Extended square = root * root;
            // A last place or two off, where that keeps 64 significant bits.
            const std::uint64_t near = square.significand() + (values.Bits() % 5) - 2;
            x = Extended::FromParts(Kind::Regular, false, square.exponent(),
                                    near >> 63 ? near : square.significand());
        }
        const auto fast = runtime::integer::SquareRoot(x);
        if (!fast)
            continue;
        ++served;
        ASSERT_TRUE(Same(*fast, runtime::reference::SquareRoot(x))) << Parts(x) << ": " << Parts(*fast);
    }
    EXPECT_GT(served, kCases / 10 * 8);
}

#else

// Without the quick path (no 128-bit integers, as on 32-bit ARM, or a build without it) MPFR
// computes everything: the quick path never serves.
TEST(ExtendedQuickPath, NoneWithout128BitIntegers)
{
    EXPECT_FALSE(runtime::integer::Add(Extended(1.0), Extended(2.0)));
}

#endif

}  // namespace

#endif
