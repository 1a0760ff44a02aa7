#pragma once
// The 64-bit-significand extended format on processors whose long double is wider
// (IEEE binary128 on 64-bit ARM, as in the Raspberry Pi's 64-bit system): every result is
// computed in binary128 and rounded to a 64-bit significand, ties to even, so values are
// those of the x87 format. The exponent ranges of the two formats are the same, so only the
// significand needs rounding. A result can differ from the x87 one only where the
// binary128 result lies exactly halfway between two 64-bit values although the exact one
// does not: a double rounding that about one operation in 2^49 can meet.

#include <bit>
#include <concepts>
#include <limits>

namespace runtime {

static_assert(std::numeric_limits<long double>::digits == 113,
              "emulating the 64-bit significand needs a binary128 long double");

namespace detail {

constexpr long double RoundTo64BitSignificand(long double x)
{
    using Bits = unsigned __int128;
    constexpr Bits one = 1;
    constexpr Bits droppedMask = (one << 49) - 1;  // 112 - 63 fraction bits fall away
    constexpr Bits half = one << 48;
    Bits bits = std::bit_cast<Bits>(x);
    if (((bits >> 112) & 0x7FFF) == 0x7FFF)
        return x;  // infinity or NaN: left to the fault checks
    const Bits dropped = bits & droppedMask;
    bits &= ~droppedMask;
    if (dropped > half || (dropped == half && ((bits >> 49) & 1)))
        bits += one << 49;  // a carry runs into the exponent, as it should
    return std::bit_cast<long double>(bits);
}

}  // namespace detail

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double v) : v_(detail::RoundTo64BitSignificand(v)) {}
    constexpr Extended(double v) : v_(v) {}  // exact: 53 bits
    template <std::integral I>
    constexpr Extended(I v) : v_(detail::RoundTo64BitSignificand(static_cast<long double>(v)))
    {
    }

    explicit constexpr operator double() const { return static_cast<double>(v_); }
    explicit constexpr operator long double() const { return v_; }

    friend constexpr Extended operator+(Extended a, Extended b) { return Extended(a.v_ + b.v_); }
    friend constexpr Extended operator-(Extended a, Extended b) { return Extended(a.v_ - b.v_); }
    friend constexpr Extended operator*(Extended a, Extended b) { return Extended(a.v_ * b.v_); }
    friend constexpr Extended operator/(Extended a, Extended b) { return Extended(a.v_ / b.v_); }
    friend constexpr Extended operator-(Extended a) { return Raw(-a.v_); }
    constexpr Extended& operator+=(Extended b) { return *this = *this + b; }
    constexpr Extended& operator-=(Extended b) { return *this = *this - b; }
    constexpr Extended& operator*=(Extended b) { return *this = *this * b; }
    constexpr Extended& operator/=(Extended b) { return *this = *this / b; }

    friend constexpr bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
    friend constexpr bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
    friend constexpr bool operator>(Extended a, Extended b) { return a.v_ > b.v_; }
    friend constexpr bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }
    friend constexpr bool operator>=(Extended a, Extended b) { return a.v_ >= b.v_; }

private:
    static constexpr Extended Raw(long double exact)
    {
        Extended e;
        e.v_ = exact;
        return e;
    }
    long double v_ = 0;  // always a value with a 64-bit significand
};

}  // namespace runtime

template <>
class std::numeric_limits<runtime::Extended> : public std::numeric_limits<long double> {
public:
    static constexpr int digits = 64;
};
