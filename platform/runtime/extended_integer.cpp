#include "extended_integer.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace runtime::integer {

#if TIRVANE_QUICK_PATH

using detail::Inside;
using detail::Kind;
using detail::Regular;

namespace {

// The fixed point of the sine, cosine, tangent and arctangent: numbers below 4 as integers
// in units of 2^-126.
constexpr int kPoint = 126;
constexpr Wide kOne = Wide{1} << kPoint;

// a x b in the same units, for a and b below 4, at most five units low: of the 256-bit
// product a1 b1 2^128 + (a1 b0 + a0 b1) 2^64 + a0 b0 the last part (below 2^128, so below
// four units) is left out, and the bits below 2^-126 of the rest are cut off.
[[gnu::always_inline]] inline Wide Times(Wide a, Wide b)
{
    const std::uint64_t a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    const std::uint64_t b1 = static_cast<std::uint64_t>(b >> 64), b0 = static_cast<std::uint64_t>(b);
    const Wide middle1 = detail::ProductOf(a1, b0);
    const Wide middle2 = detail::ProductOf(a0, b1);
    const Wide high = detail::ProductOf(a1, b1);
    const Wide middle = Wide{static_cast<std::uint64_t>(middle1)} + static_cast<std::uint64_t>(middle2);
    const Wide top = high + (middle1 >> 64) + (middle2 >> 64) + (middle >> 64);
    const std::uint64_t next = static_cast<std::uint64_t>(middle);
    // (top x 2^128 + next x 2^64 + ...) >> 126
    return (top << 2) | (next >> 62);
}

// 1/k! for k from 0 to 35, each cut off at 2^-126 (at most two units low: each division by
// k cuts off once and divides the error before it by k).
constexpr int kTerms = 36;
struct Factorials {
    Wide inverse[kTerms];
};
constexpr Factorials kFactorials = [] {
    Factorials f{};
    f.inverse[0] = kOne;
    for (int k = 1; k < kTerms; ++k)
        f.inverse[k] = f.inverse[k - 1] / static_cast<unsigned>(k);
    return f;
}();

// 1/k! as doubles, for the series' far terms: each the fixed-point value (within 2^-125)
// rounded to a double once, so within 2^-53 of 1/k! relatively, and a little more.
struct DoubleFactorials {
    double inverse[kTerms];
};
constexpr DoubleFactorials kDoubleFactorials = [] {
    DoubleFactorials f{};
    for (int k = 0; k < kTerms; ++k)
        f.inverse[k] = static_cast<double>(kFactorials.inverse[k]) * 0x1p-126;
    return f;
}();

// A fixed-point value below 2 as a double (within 2^-52 of it).
double AsDouble(Wide v)
{
    return static_cast<double>(static_cast<std::uint64_t>(v >> 64)) * 0x1p-62 +
           static_cast<double>(static_cast<std::uint64_t>(v)) * 0x1p-126;
}

// What a series gives: its value and the bound of its error, both in units of 2^-126.
struct SeriesValue {
    Wide value;
    Wide error;
};

// r^12 (c_from - r^2 c_(from+2) + ... + r^12 c_(from+12)), c_k = 1/k!, the series' far
// terms for `from` 13 (the sine) or 12 (the cosine), in doubles and in units of 2^-126:
// their sum by Horner's rule, then r^12 from r^2. Computed apart from the near terms, so
// that the two run side by side. The terms left out are below 2^-64 of the sum; the
// coefficients are within 2^-53 relatively, r^2 within 2^-52 (from a fixed-point r^2 within
// 2^-100 relatively wherever r^12 reaches a unit), each product and difference rounds once,
// and each term but the first is below 0.0036 of the one before (r^2 < 0.64, (from+1)
// (from+2) >= 182): the sum is within 2^-50.5 of its value relatively, r^12 within 2^-49.1,
// their product within 2^-48.5.
double FarTerms(int from, double r2)
{
    double sum = kDoubleFactorials.inverse[from + 12];
    for (int k = from + 10; k >= from; k -= 2)
        sum = kDoubleFactorials.inverse[k] - r2 * sum;
    const double r4 = r2 * r2;
    return sum * (r4 * r4 * r4) * 0x1p126;
}

// A double from 0 to below 2^128 as a whole number, cut off: the part above 2^64 first, then
// the rest, which the double holds exactly.
Wide WholeOf(double v)
{
    const std::uint64_t high = static_cast<std::uint64_t>(v * 0x1p-64);
    const double rest = v - static_cast<double>(high) * 0x1p64;
    return (Wide{high} << 64) | static_cast<std::uint64_t>(rest);
}

// The far terms' error bound in units: 2^-48.5 of them and the unit WholeOf cuts off, taken
// over twice (1.4375 x 2^-48 > 2^-47.5). The far terms are below 1/12! 0.8^12 < 2^-32.6,
// 2^93.4 units, so the bound fits in 64 bits.
Wide FarTermsError(double far)
{
    return Wide{static_cast<std::uint64_t>(far * 0x1.7p-48)} + 2;
}

// The near terms' error bound, in units of 2^-126: r comes from the reduction at most one
// unit off (r^2 then at most seven), each coefficient at most two units low, each product
// at most five. Through Horner's rule with r^2 < 0.64 the partial sums' error
// e_k <= 7 + 7 S_(k+2) + 0.64 e_(k+2) stays below 20 units, and the sine's last product
// adds its own five and r's one: below 23 units in all. The bound is taken over twice that.
constexpr Wide kSeriesError = 64;

// Taylor's series of sin r and cos r for 0 <= r < 0.8, from r and r^2: the terms up to
// r^11 (r^10) by Horner's rule in fixed point, the rest in doubles, added before the sine's
// last product by r (which only shrinks their error). Every partial sum stays between 0
// and 1.
SeriesValue SineSeries(Wide r, Wide r2)
{
    const double far = FarTerms(13, AsDouble(r2));
    Wide sum = kFactorials.inverse[11];
    for (int k = 9; k >= 1; k -= 2)
        sum = kFactorials.inverse[k] - Times(r2, sum);
    return {Times(r, sum + WholeOf(far)), kSeriesError + FarTermsError(far)};
}

SeriesValue CosineSeries(Wide r2)
{
    const double far = FarTerms(12, AsDouble(r2));
    Wide sum = kFactorials.inverse[10];
    for (int k = 8; k >= 0; k -= 2)
        sum = kFactorials.inverse[k] - Times(r2, sum);
    return {sum + WholeOf(far), kSeriesError + FarTermsError(far)};
}

// pi/2 x 2^190, cut off: the hexadecimal digits of pi (3.243F6A88...) to 2^-192, shifted.
struct Limbs {
    std::uint64_t limb[4];  // least significant first
};
constexpr Limbs kHalfPi = {{(0xA4093822299F31D0ull >> 3) | (0x13198A2E03707344ull << 61),
                            (0x13198A2E03707344ull >> 3) | (0x243F6A8885A308D3ull << 61),
                            (0x243F6A8885A308D3ull >> 3) | (0x3ull << 61), 0}};

// x - k pi/2 for |x| below 2^30 with 64 significant bits: its sign and its magnitude in
// units of 2^-126 (cut off: at most one unit low), computed exactly to 2^-190 but for pi/2
// cut off there (k times 2^-190 at most, below 2^-158).
struct Reduced {
    bool negative;
    Wide magnitude;
};
std::optional<Reduced> Reduce(const Extended& x, std::int64_t k)
{
    // x x 2^190 = significand x 2^(exponent + 126): exponent + 126 from 95 to 156 bits up.
    Limbs scaled{{0, 0, 0, 0}};
    const int shift = static_cast<int>(x.exponent() + 126);
    const int whole = shift / 64, part = shift % 64;
    scaled.limb[whole] = x.significand() << part;
    if (part != 0 && whole + 1 < 4)
        scaled.limb[whole + 1] = x.significand() >> (64 - part);
    // |k| pi/2 x 2^190.
    const std::uint64_t times = static_cast<std::uint64_t>(k < 0 ? -k : k);
    Limbs multiple{{0, 0, 0, 0}};
    Wide carry = 0;
    for (int i = 0; i < 4; ++i) {
        const Wide product = detail::ProductOf(kHalfPi.limb[i], times) + carry;
        multiple.limb[i] = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
    // x and k pi/2 have the same sign (k is x x 2/pi rounded): |x| - |k| pi/2, either way.
    const auto below = [](const Limbs& a, const Limbs& b) {
        for (int i = 3; i >= 0; --i)
            if (a.limb[i] != b.limb[i])
                return a.limb[i] < b.limb[i];
        return false;
    };
    const bool flipped = below(scaled, multiple);
    const Limbs& from = flipped ? multiple : scaled;
    const Limbs& take = flipped ? scaled : multiple;
    Limbs difference{{0, 0, 0, 0}};
    std::uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t d = from.limb[i] - take.limb[i];
        const std::uint64_t b1 = from.limb[i] < take.limb[i];
        difference.limb[i] = d - borrow;
        borrow = b1 | (d < borrow);
    }
    if (difference.limb[3] != 0 || (difference.limb[2] >> 62) != 0)
        return std::nullopt;  // not below 1: k was not the nearest multiple
    const Wide magnitude = (Wide{difference.limb[2]} << 64) | difference.limb[1];
    return Reduced{x.IsNegative() != flipped, magnitude};
}

// The highest set bit of a non-zero `v`.
int TopBit(Wide v)
{
    const std::uint64_t high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// The value in [value - error, value + error] times 2^scale (negated if `negative`) rounded
// to 64 bits where every number in it rounds alike; none where they differ or the value has
// too few bits to round from here.
std::optional<Extended> RoundedWithin(bool negative, Wide value, Wide error, int scale = -kPoint)
{
    if (value < (Wide{1} << 66) || value - error < (Wide{1} << 65) || value + error < value)
        return std::nullopt;
    const auto round = [negative, scale](Wide v) {
        const int top = TopBit(v);
        const int cut = top - 63;  // bits below the 64 kept
        std::uint64_t kept = static_cast<std::uint64_t>(v >> cut);
        const Wide rest = v & ((Wide{1} << cut) - 1);
        const Wide half = Wide{1} << (cut - 1);
        std::int64_t exponent = top + 1 + scale;
        if (rest > half || (rest == half && (kept & 1))) {
            if (++kept == 0) {
                kept = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
        return Extended::FromParts(Kind::Regular, negative, exponent, kept);
    };
    const Extended low = round(value - error), high = round(value + error);
    if (low.exponent() != high.exponent() || low.significand() != high.significand() || !Inside(low.exponent()))
        return std::nullopt;
    return low;
}

// x reduced by the nearest multiple k of pi/2, for x in the quick path's range: r, r^2 and
// the quarter k falls in.
struct Quarter {
    int quarter;  // k mod 4
    Reduced r;
    Wide r2;
};
std::optional<Quarter> InQuarter(const Extended& x)
{
    if (x.kind() != Kind::Regular || x.exponent() < -30 || x.exponent() > 30)
        return std::nullopt;
    // The nearest multiple of pi/2: from doubles, good to far better than the half it may be off.
    // |x| as a double, cut off to 53 bits: made from its bits (|x| lies from 2^-31 to 2^30).
    const std::uint64_t biased = static_cast<std::uint64_t>(x.exponent() + 1022);
    const double scaled = BitsAs<double>((biased << 52) | ((x.significand() >> 11) & ((std::uint64_t{1} << 52) - 1)));
    const double quarters = std::nearbyint(scaled * 0.63661977236758134308);
    const std::int64_t k = static_cast<std::int64_t>(x.IsNegative() ? -quarters : quarters);
    const std::optional<Reduced> r = Reduce(x, k);
    if (!r)
        return std::nullopt;
    return Quarter{static_cast<int>(((k % 4) + 4) % 4), *r, Times(r->magnitude, r->magnitude)};
}

}  // namespace

// sin x (or cos x, `cosine`) for x in the quick path's range.
std::optional<Approximation> TrigonometricApproximation(const Extended& x, bool cosine)
{
    const std::optional<Quarter> at = InQuarter(x);
    if (!at)
        return std::nullopt;
    // sin(k pi/2 + r): +sin r, +cos r, -sin r, -cos r in quarters 0 to 3; cos x is sin(x + pi/2).
    const int quarter = (at->quarter + (cosine ? 1 : 0)) % 4;
    const bool fromCosine = quarter % 2 == 1;
    const SeriesValue series = fromCosine ? CosineSeries(at->r2) : SineSeries(at->r.magnitude, at->r2);
    bool negative = quarter >= 2;
    if (!fromCosine && at->r.negative)
        negative = !negative;
    return Approximation{negative, series.value, series.error, -kPoint};
}


namespace {

// One digit of a long division in 64-bit digits (Knuth's algorithm D): the quotient digit of
// (top, middle, low) / (v1, v0), v1's top bit set and (top, middle) below (v1, v0), and the
// remainder in (top, middle). The digit is estimated from the two leading digits and v1, at
// most two too high, and lowered while its product with the whole divisor is above the
// dividend; with a divisor of two digits that test is exact, so no digit is ever one too high
// afterwards, and the remainder, below 2^128, is exact modulo 2^128.
std::uint64_t QuotientDigit(std::uint64_t& top, std::uint64_t& middle, std::uint64_t low, std::uint64_t v1,
                            std::uint64_t v0)
{
    Wide estimate = 0, rest = 0;
    if (top < v1) {
        std::uint64_t remainder = 0;
        estimate = detail::DivideByDigit(top, middle, v1, remainder);
        rest = remainder;
    } else {  // top = v1 (rare): an estimate of 2^64 or 2^64 + 1, lowered below
        const Wide leading = (Wide{top} << 64) | middle;
        estimate = leading / v1;
        rest = leading - estimate * v1;
    }
    while (estimate >> 64 || detail::ProductOf(static_cast<std::uint64_t>(estimate), v0) > ((rest << 64) | low)) {
        --estimate;
        rest += v1;
        if (rest >> 64)
            break;  // estimate x v0 < 2^128 <= rest x 2^64: exact now
    }
    const Wide remainder = (rest << 64) + low - detail::ProductOf(static_cast<std::uint64_t>(estimate), v0);
    top = static_cast<std::uint64_t>(remainder >> 64);
    middle = static_cast<std::uint64_t>(remainder);
    return static_cast<std::uint64_t>(estimate);
}

}  // namespace

Wide NormalisedQuotient(Wide a, Wide b)
{
    // a x 2^127 in four digits (u3, u2, u1, 0), divided by (v1, v0); a < 2b keeps the
    // quotient within two digits.
    const std::uint64_t a1 = static_cast<std::uint64_t>(a >> 64), a0 = static_cast<std::uint64_t>(a);
    std::uint64_t u3 = a1 >> 1, u2 = (a1 << 63) | (a0 >> 1);
    const std::uint64_t u1 = a0 << 63;
    const std::uint64_t v1 = static_cast<std::uint64_t>(b >> 64), v0 = static_cast<std::uint64_t>(b);
    const std::uint64_t q1 = QuotientDigit(u3, u2, u1, v1, v0);
    const std::uint64_t q0 = QuotientDigit(u3, u2, 0, v1, v0);
    return (Wide{q1} << 64) | q0;
}

std::optional<Approximation> TangentApproximation(const Extended& x)
{
    const std::optional<Quarter> at = InQuarter(x);
    if (!at)
        return std::nullopt;
    // tan(k pi/2 + r) is tan r for even k and -1/tan r = -cos r / sin r for odd k.
    const SeriesValue sine = SineSeries(at->r.magnitude, at->r2);
    const SeriesValue cosine = CosineSeries(at->r2);
    const bool odd = at->quarter % 2 == 1;
    const SeriesValue& numerator = odd ? cosine : sine;
    const SeriesValue& denominator = odd ? sine : cosine;
    // The quotient's relative error is below e_n/n + e_d/d, with n (and d) at least 2^top:
    // q e_n 2^-top each, taken over twice as (q >> (top - 1)) e_n, and two of its last units
    // from the division. The products stay below 2^95: q >> (top - 1) is below 2^49 and each
    // error below 2^46.
    if (numerator.value < (Wide{1} << 80) || denominator.value < (Wide{1} << 80))
        return std::nullopt;
    const int topN = TopBit(numerator.value), topD = TopBit(denominator.value);
    const Wide quotient =
        NormalisedQuotient(numerator.value << (127 - topN), denominator.value << (127 - topD));
    const Wide error = ((quotient >> (topN - 1)) + 1) * numerator.error +
                       ((quotient >> (topD - 1)) + 1) * denominator.error + 4;
    return Approximation{odd != at->r.negative, quotient, error, topN - topD - 127};
}

std::optional<Extended> RoundedApproximation(const Approximation& a)
{
    return RoundedWithin(a.negative, a.value, a.error, a.scale);
}

namespace {

std::optional<Extended> Rounded(const std::optional<Approximation>& a)
{
    if (!a)
        return std::nullopt;
    return RoundedApproximation(*a);
}

// 1/k for odd k up to 25, in units of 2^-126, cut off (at most one unit low).
struct Odds {
    Wide inverse[26];
};
constexpr Odds kOdds = [] {
    Odds o{};
    for (unsigned k = 1; k < 26; k += 2)
        o.inverse[k] = kOne / k;
    return o;
}();

// atan v = v - v^3/3 + v^5/5 - ... for 0 <= v <= 1/32 by Horner's rule: the terms left out
// are below 2^-139. Those from v^9 on are summed in doubles: 1/9 - v^2/11 + ... + v^16/25,
// each term below 2^-10 of the one before, so within 2^-50.5 of its value relatively (the
// coefficients and v^2 within 2^-52, a rounding in each step), below 1/9 < 2^-3.1, and cut
// off below 2^64 units: within 2^72.4 units. That error reaches the value multiplied by v^9;
// its bound is taken over twice, from v as a double and bounded over. The nearer terms in
// fixed point.
SeriesValue ArcTangentSeries(Wide v)
{
    const Wide v2 = Times(v, v);
    const double v2d = AsDouble(v2), vd = AsDouble(v);
    double far = 1.0 / 25;
    for (int k = 23; k >= 9; k -= 2)
        far = 1.0 / k - v2d * far;
    Wide sum = Wide{static_cast<std::uint64_t>(far * 0x1p62)} << 64;  // cut off below 2^64 units
    for (int k = 7; k >= 1; k -= 2)
        sum = kOdds.inverse[k] - Times(v2, sum);
    const double v4 = v2d * v2d, v9 = v4 * v4 * vd;
    const Wide farError = static_cast<Wide>(static_cast<std::uint64_t>(v9 * 0x1.6p73 * (1 + 0x1p-40))) + 1;
    return {Times(v, sum), farError};
}

}  // namespace

std::optional<Approximation> ArcTangentApproximation(const Extended& x, const ArcTangents& table)
{
    // (A zero's arctangent is that zero: the caller's, as the approximation cannot say it.)
    if (x.kind() != Kind::Regular || x.exponent() < -30 || x.exponent() > 32)
        return std::nullopt;
    // t = |x| where it is at most 1 (exactly), else 1/|x| (at most two units low), for
    // atan |x| = pi/2 - atan(1/|x|).
    const bool inverted = x.exponent() > 1 || (x.exponent() == 1 && x.significand() != std::uint64_t{1} << 63);
    Wide t = 0;
    if (!inverted) {
        t = Wide{x.significand()} << (x.exponent() + 62);
    } else {
        // 2^190 / significand lies from 2^126 to 2^127; 1/|x| is that times 2^(-exponent).
        t = NormalisedQuotient(Wide{1} << 127, Wide{x.significand()} << 64) >> x.exponent();
    }
    // atan t = atan c + atan((t - c) / (1 + t c)) with c = j/16 the nearest sixteenth: the
    // quotient's magnitude is at most 1/32.
    const std::uint64_t j = static_cast<std::uint64_t>((t + (Wide{1} << 121)) >> 122);
    const Wide c = Wide{j} << 122;
    const bool below = t < c;
    const Wide difference = below ? c - t : t - c;
    const Wide denominator = kOne + (t >> 4) * j + (((t & 15) * j) >> 4);  // 1 + t j/16, cut off
    Wide v = 0;
    if (difference != 0) {
        const int topN = TopBit(difference), topD = TopBit(denominator);
        v = NormalisedQuotient(difference << (127 - topN), denominator << (127 - topD)) >> (1 + topD - topN);
    }
    const SeriesValue rest = ArcTangentSeries(v);
    Wide value = below ? table.of[j] - rest.value : table.of[j] + rest.value;
    if (inverted)
        value = ((Wide{kHalfPi.limb[2]} << 64) | kHalfPi.limb[1]) - value;
    // t within two units, the quotient within four, the series' own products within ten
    // (five each, damped by v^2 <= 2^-10 but for the last two), the table and pi/2 within one
    // each: below 18 units in all, taken over three times; and the series' far terms.
    return Approximation{x.IsNegative(), value, kSeriesError + rest.error, -kPoint};
}

std::optional<Extended> Tangent(const Extended& x)
{
    if (x.kind() == Kind::Zero)
        return x;
    return Rounded(TangentApproximation(x));
}

std::optional<Extended> SquareRoot(const Extended& x)
{
    if (x.kind() == Kind::Zero)
        return x;  // the root of a signed zero is that zero
    if (x.kind() != Kind::Regular || x.IsNegative())
        return std::nullopt;
    // x = m x 2^(2h): m the significand shifted by 64 or 63 bits, as the exponent is even or odd.
    const bool even = x.exponent() % 2 == 0;
    const Wide m = Wide{x.significand()} << (even ? 64 : 63);
    std::int64_t exponent = even ? x.exponent() / 2 : (x.exponent() + 1) / 2;
    // The integer root of m: from a double's, by Newton's steps, then exactly.
    const double guess = std::sqrt(static_cast<double>(static_cast<std::uint64_t>(m >> 64)) * 0x1p64);
    Wide root = guess >= 18446744073709551615.0 ? Wide{~std::uint64_t{0}} : Wide{static_cast<std::uint64_t>(guess)};
    root = (root + m / root) >> 1;  // one step from 53 correct bits gives over 100
    constexpr Wide largest = ~std::uint64_t{0};  // the root of any m is below 2^64
    if (root > largest)
        root = largest;
    while (root * root > m)
        --root;
    while (root < largest && (root + 1) * (root + 1) <= m)
        ++root;
    // Nearest: up when m - root^2 > root (m lies above (root + 1/2)^2; never on it).
    if (m - root * root > root)
        ++root;
    if (root >> 64) {
        root >>= 1;
        ++exponent;
    }
    if (!Inside(exponent))
        return std::nullopt;
    return Extended::FromParts(Kind::Regular, false, exponent, static_cast<std::uint64_t>(root));
}

std::optional<Extended> Sine(const Extended& x)
{
    if (x.kind() == Kind::Zero)
        return x;  // sin of a signed zero is that zero
    return Rounded(TrigonometricApproximation(x, false));
}

std::optional<Extended> Cosine(const Extended& x)
{
    if (x.kind() == Kind::Zero)
        return Extended(1);
    return Rounded(TrigonometricApproximation(x, true));
}

namespace {

// 10^k for k from 0 to 27: exact, as 5^27 < 2^64.
struct PowersOfTen {
    Extended of[28];
};
const PowersOfTen& ExactPowersOfTen()
{
    static const PowersOfTen powers = [] {
        PowersOfTen p{};
        p.of[0] = *FromUnsigned(1);
        for (int k = 1; k < 28; ++k)
            p.of[k] = *Multiply(p.of[k - 1], *FromUnsigned(10));
        return p;
    }();
    return powers;
}

}  // namespace

std::optional<Extended> Decimal(const char* text)
{
    // [+-] digits [. digits] [(e|E) [+-] digits], nothing else; at most 19 significant digits.
    const char* c = text;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    std::uint64_t mantissa = 0;
    int significant = 0, scale = 0;
    bool anyDigit = false, point = false;
    for (;; ++c) {
        if (*c >= '0' && *c <= '9') {
            anyDigit = true;
            if (mantissa == 0 && *c == '0') {  // a leading zero is not significant
                scale -= point ? 1 : 0;
                continue;
            }
            if (++significant > 19)
                return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*c - '0');
            scale -= point ? 1 : 0;
        } else if (*c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (*c == 'e' || *c == 'E') {
        ++c;
        const bool down = *c == '-';
        if (*c == '-' || *c == '+')
            ++c;
        if (*c < '0' || *c > '9')
            return std::nullopt;
        int exponent = 0;
        for (; *c >= '0' && *c <= '9'; ++c) {
            if (exponent > 1000)
                return std::nullopt;
            exponent = exponent * 10 + (*c - '0');
        }
        scale += down ? -exponent : exponent;
    }
    if (*c != '\0')
        return std::nullopt;
    if (mantissa == 0)
        return Extended::FromParts(Kind::Zero, negative, 0, 0);
    if (scale < -27 || scale > 27)
        return std::nullopt;
    // An exact integer times or divided by an exact power of ten: rounded once, correctly.
    const Extended m = *FromUnsigned(mantissa);
    const Extended& power = ExactPowersOfTen().of[scale < 0 ? -scale : scale];
    const std::optional<Extended> magnitude = scale >= 0 ? Multiply(m, power) : Quotient(m, power);
    if (!magnitude)
        return std::nullopt;
    return negative ? Extended::FromParts(Kind::Regular, true, magnitude->exponent(), magnitude->significand())
                    : *magnitude;
}

#else  // no quick path: GNU MPFR computes everything

std::optional<Extended> Decimal(const char*) { return std::nullopt; }

std::optional<Extended> Sine(const Extended&) { return std::nullopt; }
std::optional<Extended> Cosine(const Extended&) { return std::nullopt; }
std::optional<Extended> Tangent(const Extended&) { return std::nullopt; }
std::optional<Extended> SquareRoot(const Extended&) { return std::nullopt; }

#endif

}  // namespace runtime::integer
