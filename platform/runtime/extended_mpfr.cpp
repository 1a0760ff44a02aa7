// The software extended type and the routines of extended.h on GNU MPFR: every result is
// MPFR's correctly rounded one at a precision of 64 bits, brought into the x87 exponent
// range (overflow to an infinity, subnormals rounded as the x87 format holds them). The
// basic operations and conversions first take the integer quick path (extended_integer.h),
// which gives the same results; MPFR computes what it leaves, and is the reference that
// tests hold it to (extended_reference.h).

#include <cstdint>
#include <optional>
#include <string>

#define MPFR_USE_INTMAX_T 1  // mpfr_set_sj and mpfr_set_uj, for 64-bit integers
#include <mpfr.h>

#include "errors.h"
#include "extended.h"
#include "extended_integer.h"
#include "extended_reference.h"

namespace runtime {

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// One limb where GMP's limbs have 64 bits, two where they have 32.
constexpr int kLimbs = 64 / GMP_NUMB_BITS;
static_assert(kLimbs * GMP_NUMB_BITS == 64, "a 64-bit significand fills whole limbs");

// MPFR's exponents: value = 0.1... x 2^exp. The x87 format's largest normal value is just
// below 2^16384, its smallest subnormal 2^-16445 = 0.1 x 2^-16444.
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr mpfr_exp_t kMinExponent = -16444;

// MPFR's exponent range is per thread: every thread that computes sets it once.
void UseTheExtendedRange()
{
    // The initialiser runs on a thread's first call only; a range changed on that thread
    // afterwards is not set back.
    static thread_local const bool set = [] {
        mpfr_set_emax(kMaxExponent);
        mpfr_set_emin(kMinExponent);
        return true;
    }();
    (void)set;
}

// An MPFR number over limbs of its own on the stack: no allocation per operation.
class Number {
public:
    Number() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_); }
    explicit Number(const Extended& x)
    {
        std::uint64_t significand = x.significand();
        // Limbs are stored lowest first. A shift by 64 would be undefined, so with 64-bit limbs
        // the shift count is reduced to 0 and the single-limb case yields 0 instead.
        for (int i = 0; i < kLimbs; ++i) {
            limbs_[i] = static_cast<mp_limb_t>(significand);
            significand = kLimbs > 1 ? significand >> (GMP_NUMB_BITS % 64) : 0;
        }
        int kind = MPFR_ZERO_KIND;
        switch (x.kind()) {
        case Extended::Kind::Zero: kind = MPFR_ZERO_KIND; break;
        case Extended::Kind::Regular: kind = MPFR_REGULAR_KIND; break;
        case Extended::Kind::Infinite: kind = MPFR_INF_KIND; break;
        case Extended::Kind::Nan: kind = MPFR_NAN_KIND; break;
        }
        // MPFR's custom interface takes the sign as the sign of the kind, and the exponent counts
        // only for regular numbers.
        mpfr_custom_init_set(value_, x.IsNegative() ? -kind : kind, static_cast<mpfr_exp_t>(x.exponent()),
                             kPrecision, limbs_);
    }
    // value_ points into this object's own limbs_, so a plain copy would go on using the limbs of
    // the original.
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

    // The rounded result of an MPFR call that returned `ternary`, in the x87 range.
    Extended Result(int ternary)
    {
        // The ternary value tells on which side of the exact result the rounding fell. Passing it
        // through both calls lets mpfr_subnormalize round as if from the exact result, not a
        // second time from the rounded one.
        ternary = mpfr_check_range(value_, ternary, MPFR_RNDN);
        // With 64 bits and the minimum of -16444, exponents up to -16382 count as subnormal and
        // lose low bits. The smallest normal value, 2^-16382 = 0.1 x 2^-16381 in binary, keeps its
        // full significand.
        mpfr_subnormalize(value_, ternary, MPFR_RNDN);
        return ToExtended();
    }

    Extended ToExtended() const
    {
        const int kind = mpfr_custom_get_kind(value_);
        const bool negative = kind < 0 || (kind == MPFR_ZERO_KIND && mpfr_signbit(value_));
        switch (kind < 0 ? -kind : kind) {
        case MPFR_NAN_KIND:
            return Extended::FromParts(Extended::Kind::Nan, false, 0, 0);
        case MPFR_INF_KIND:
            return Extended::FromParts(Extended::Kind::Infinite, negative, 0, 0);
        case MPFR_ZERO_KIND:
            return Extended::FromParts(Extended::Kind::Zero, negative, 0, 0);
        default:
            break;
        }
        const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value_));
        std::uint64_t significand = 0;
        for (int i = kLimbs - 1; i >= 0; --i)
            significand = (kLimbs > 1 ? significand << (GMP_NUMB_BITS % 64) : 0) | static_cast<std::uint64_t>(limbs[i]);
        return Extended::FromParts(Extended::Kind::Regular, negative, mpfr_custom_get_exp(value_), significand);
    }

private:
    mp_limb_t limbs_[kLimbs];
    __mpfr_struct value_[1];
};

using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

Extended Apply(Operation operation, const Extended& a, const Extended& b)
{
    UseTheExtendedRange();
    const Number x(a), y(b);
    Number result;
    return result.Result(operation(result.get(), x.get(), y.get(), MPFR_RNDN));
}

Extended Apply(Function function, const Extended& a)
{
    UseTheExtendedRange();
    const Number x(a);
    Number result;
    return result.Result(function(result.get(), x.get(), MPFR_RNDN));
}

Extended ParseByMpfr(const char* text)
{
    UseTheExtendedRange();
    Number result;
    return result.Result(mpfr_strtofr(result.get(), text, nullptr, 0, MPFR_RNDN));
}

#if TIRVANE_QUICK_PATH
integer::ArcTangents MakeArcTangentTable()
{
    integer::ArcTangents table{};
    mpfr_t value, high;
    mpfr_inits2(256, value, high, static_cast<mpfr_ptr>(nullptr));
    for (unsigned j = 0; j <= 16; ++j) {
        mpfr_set_ui(value, j, MPFR_RNDN);
        mpfr_div_ui(value, value, 16, MPFR_RNDN);  // exact
        mpfr_atan(value, value, MPFR_RNDZ);
        mpfr_mul_2ui(value, value, 126, MPFR_RNDZ);
        mpfr_floor(value, value);
        mpfr_div_2ui(high, value, 64, MPFR_RNDZ);
        mpfr_floor(high, high);
        const std::uint64_t upper = mpfr_get_uj(high, MPFR_RNDZ);
        mpfr_mul_2ui(high, high, 64, MPFR_RNDZ);
        mpfr_sub(value, value, high, MPFR_RNDZ);
        const std::uint64_t lower = mpfr_get_uj(value, MPFR_RNDZ);
        table.of[j] = (static_cast<integer::Wide>(upper) << 64) | lower;
    }
    mpfr_clears(value, high, static_cast<mpfr_ptr>(nullptr));
    return table;
}
#endif

// 2^63: the argument range of the trigonometric routines.
const Extended kTrigLimit = Extended::FromParts(Extended::Kind::Regular, false, 64, std::uint64_t{1} << 63);

// The limit is 0.1 x 2^64 in binary, hence exponent 64 with only the top significand bit set.
// Exactly 2^63 or -2^63, the infinities and NaN all count as beyond.
bool BeyondTrigRange(const Extended& x)
{
    return x.IsNan() || !(-kTrigLimit < x && x < kTrigLimit);
}

}  // namespace

namespace reference {

Extended Add(const Extended& a, const Extended& b) { return Apply(mpfr_add, a, b); }
Extended Subtract(const Extended& a, const Extended& b) { return Apply(mpfr_sub, a, b); }
Extended Multiply(const Extended& a, const Extended& b) { return Apply(mpfr_mul, a, b); }
Extended Quotient(const Extended& a, const Extended& b) { return Apply(mpfr_div, a, b); }

Extended FromDouble(double v)
{
    UseTheExtendedRange();
    Number result;
    return result.Result(mpfr_set_d(result.get(), v, MPFR_RNDN));
}

Extended FromSigned(std::int64_t v)
{
    UseTheExtendedRange();
    Number result;
    return result.Result(mpfr_set_sj(result.get(), v, MPFR_RNDN));
}

Extended FromUnsigned(std::uint64_t v)
{
    UseTheExtendedRange();
    Number result;
    return result.Result(mpfr_set_uj(result.get(), v, MPFR_RNDN));
}

double ToDouble(const Extended& x)
{
    return mpfr_get_d(Number(x).get(), MPFR_RNDN);
}

Extended Truncated(const Extended& x)
{
    UseTheExtendedRange();
    const Number value(x);
    Number result;
    return result.Result(mpfr_trunc(result.get(), value.get()));
}

Extended Sine(const Extended& x) { return Apply(mpfr_sin, x); }
Extended Cosine(const Extended& x) { return Apply(mpfr_cos, x); }
Extended Tangent(const Extended& x) { return Apply(mpfr_tan, x); }
Extended SquareRoot(const Extended& x) { return Apply(mpfr_sqrt, x); }
Extended ArcTangent(const Extended& x) { return Apply(mpfr_atan, x); }

#if TIRVANE_QUICK_PATH
const integer::ArcTangents& ArcTangentTable()
{
    static const integer::ArcTangents table = MakeArcTangentTable();
    return table;
}
#endif

int Order(const Extended& a, const Extended& b)
{
    const Number x(a), y(b);
    if (mpfr_unordered_p(x.get(), y.get()))
        return 2;
    return mpfr_less_p(x.get(), y.get()) ? -1 : mpfr_equal_p(x.get(), y.get()) ? 0 : 1;
}

}  // namespace reference

namespace {

// How many operations MPFR computed because the quick path gave none, on this thread.
thread_local std::uint64_t fallbacks = 0;
// Whether this thread's sines, cosines, tangents, arctangents and roots skip the quick path.
thread_local bool forced = false;

// The quick path's result where it gives one, else GNU MPFR's.
template <class Quick, class Reference>
[[gnu::always_inline]] inline auto Either(Quick quick, Reference reference)
{
    if (auto result = quick())
        return *result;
    ++fallbacks;
    return reference();
}

// The same for the routines a test may send through the fallback.
template <class Quick, class Reference>
Extended EitherUnlessForced(Quick quick, Reference reference)
{
    if (forced) {
        ++fallbacks;
        return reference();
    }
    return Either(quick, reference);
}

int Ordered(const Extended& a, const Extended& b)
{
    const int order = integer::Order(a, b);
    return order <= 2 ? order : reference::Order(a, b);
}

}  // namespace

std::uint64_t reference::Fallbacks()
{
    return fallbacks;
}

void reference::ForceFallback(bool on)
{
    forced = on;
}

Extended::Extended(double v)
{
    *this = Either([v] { return integer::FromDouble(v); }, [v] { return reference::FromDouble(v); });
}

Extended::Extended(long double v)
{
    UseTheExtendedRange();
    Number result;
    *this = result.Result(mpfr_set_ld(result.get(), v, MPFR_RNDN));
}

Extended Extended::FromSigned(std::int64_t v)
{
    return Either([v] { return integer::FromSigned(v); }, [v] { return reference::FromSigned(v); });
}

Extended Extended::FromUnsigned(std::uint64_t v)
{
    return Either([v] { return integer::FromUnsigned(v); }, [v] { return reference::FromUnsigned(v); });
}

Extended::operator double() const
{
    return Either([this] { return integer::ToDouble(*this); }, [this] { return reference::ToDouble(*this); });
}

Extended::operator long double() const
{
    return mpfr_get_ld(Number(*this).get(), MPFR_RNDN);
}

Extended operator+(const Extended& a, const Extended& b)
{
    return Either([&] { return integer::Add(a, b); }, [&] { return reference::Add(a, b); });
}
Extended operator-(const Extended& a, const Extended& b)
{
    return Either([&] { return integer::Subtract(a, b); }, [&] { return reference::Subtract(a, b); });
}
Extended operator*(const Extended& a, const Extended& b)
{
    return Either([&] { return integer::Multiply(a, b); }, [&] { return reference::Multiply(a, b); });
}
Extended operator/(const Extended& a, const Extended& b)
{
    return Either([&] { return integer::Quotient(a, b); }, [&] { return reference::Quotient(a, b); });
}
// Exact: the sign turned (a NaN stays a NaN).
Extended operator-(const Extended& a)
{
    return a.IsNan() ? a : Extended::FromParts(a.kind(), !a.IsNegative(), a.exponent(), a.significand());
}

bool operator==(const Extended& a, const Extended& b) { return Ordered(a, b) == 0; }
bool operator<(const Extended& a, const Extended& b) { return Ordered(a, b) == -1; }
bool operator>(const Extended& a, const Extended& b) { return Ordered(a, b) == 1; }
bool operator<=(const Extended& a, const Extended& b) { return Ordered(a, b) == -1 || Ordered(a, b) == 0; }
bool operator>=(const Extended& a, const Extended& b) { return Ordered(a, b) == 1 || Ordered(a, b) == 0; }

namespace {

// Most texts and constants are short decimals, which the quick path reads itself.
Extended Parse(const char* text)
{
    return Either([text] { return integer::Decimal(text); }, [text] { return ParseByMpfr(text); });
}

}  // namespace

namespace literals {
// Takes the literal's characters, so 0.1_x is rounded once to 64 bits and never passes through a
// double.
Extended operator""_x(const char* literal)
{
    return Parse(literal);
}
}  // namespace literals

Extended ParseExtended(const std::string& text)
{
    return Parse(text.c_str());
}

Extended reference::Parse(const char* text)
{
    return ParseByMpfr(text);
}

Extended Sin(Extended x)
{
    if (BeyondTrigRange(x))
        return 0;
    return EitherUnlessForced([&] { return integer::Sine(x); }, [&] { return Apply(mpfr_sin, x); });
}

Extended Cos(Extended x)
{
    if (BeyondTrigRange(x))
        return 0;
    return EitherUnlessForced([&] { return integer::Cosine(x); }, [&] { return Apply(mpfr_cos, x); });
}

Extended Tan(Extended x)
{
    if (BeyondTrigRange(x))
        throw EInvalidOp();
    return EitherUnlessForced([&] { return integer::Tangent(x); }, [&] { return Apply(mpfr_tan, x); });
}

Extended ArcTan(Extended x)
{
    if (x.IsNan())
        throw EInvalidOp();
    if (x.kind() == Extended::Kind::Zero)
        return x;  // the arctangent of a signed zero is that zero
    const auto quick = [&]() -> std::optional<Extended> {
#if TIRVANE_QUICK_PATH
        if (const auto approximation = integer::ArcTangentApproximation(x, reference::ArcTangentTable()))
            return integer::RoundedApproximation(*approximation);
#endif
        return std::nullopt;
    };
    return EitherUnlessForced(quick, [&] { return Apply(mpfr_atan, x); });
}

Extended Sqrt(Extended x)
{
    if (!(x >= 0))
        throw EInvalidOp();
    return EitherUnlessForced([&] { return integer::SquareRoot(x); }, [&] { return Apply(mpfr_sqrt, x); });
}

Extended Divide(Extended dividend, Extended divisor)
{
    // Negative zero equals 0 and is caught here as well; a NaN divisor is not, and shows up in the
    // quotient below.
    if (divisor == 0) {
        if (dividend == 0 || dividend.IsNan())
            throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended quotient = dividend / divisor;
    if (quotient.IsNan())
        throw EInvalidOp();
    if (quotient.IsInfinite())
        throw EOverflow();
    return quotient;
}

Extended Int(Extended x)
{
    return Either([&] { return integer::Truncated(x); }, [&] { return reference::Truncated(x); });
}

double StoreDouble(Extended x)
{
    if (x.IsNan())
        throw EInvalidOp();
    const double stored = static_cast<double>(x);
    // Infinity minus itself is NaN, which differs from 0; a finite value gives 0, as does one that
    // underflowed.
    if (stored - stored != 0)  // an infinity: beyond the double range
        throw EOverflow();
    return stored;
}

void UseFullExtendedPrecision()
{
    // The software type always rounds to its 64-bit significand.
}

}  // namespace runtime
