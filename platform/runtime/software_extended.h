#pragma once
// The x87 extended format in software, for processors whose long double is not it (ARM:
// binary128 on 64-bit Raspberry Pi systems, a plain double on 32-bit ones). A value has a
// 64-bit significand and the x87 exponent range, subnormals included; every operation and
// every routine of extended.h rounds its exact result to it, to nearest, ties to even. The
// arithmetic is GNU MPFR's at a precision of 64 bits (extended_mpfr.cpp); this header does
// not depend on it.

#include <concepts>
#include <cstdint>
#include <limits>

namespace runtime {

class Extended {
public:
    Extended() = default;  // +0
    Extended(double v);    // exact
    Extended(long double v);  // rounded to 64 bits where long double is wider
    template <std::signed_integral I>
    Extended(I v) : Extended(FromSigned(static_cast<std::int64_t>(v)))
    {
    }
    template <std::unsigned_integral I>
    Extended(I v) : Extended(FromUnsigned(static_cast<std::uint64_t>(v)))
    {
    }

    // Rounded to nearest; beyond the double range an infinity, which StoreDouble refuses.
    explicit operator double() const;
    explicit operator long double() const;

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a);
    Extended& operator+=(const Extended& b) { return *this = *this + b; }
    Extended& operator-=(const Extended& b) { return *this = *this - b; }
    Extended& operator*=(const Extended& b) { return *this = *this * b; }
    Extended& operator/=(const Extended& b) { return *this = *this / b; }

    // As in IEEE arithmetic: every comparison with a NaN is false.
    friend bool operator==(const Extended& a, const Extended& b);
    friend bool operator<(const Extended& a, const Extended& b);
    friend bool operator>(const Extended& a, const Extended& b);
    friend bool operator<=(const Extended& a, const Extended& b);
    friend bool operator>=(const Extended& a, const Extended& b);

    bool IsNan() const { return kind() == Kind::Nan; }
    bool IsInfinite() const { return kind() == Kind::Infinite; }
    bool IsNegative() const { return (head_ >> 40) & 1; }

    // The value's parts as stored: value = significand x 2^(exponent - 64), the significand's
    // top bit set for every finite non-zero value.
    enum class Kind : std::uint8_t { Zero, Regular, Infinite, Nan };
    static Extended FromParts(Kind kind, bool negative, std::int64_t exponent, std::uint64_t significand);
    Kind kind() const { return static_cast<Kind>((head_ >> 32) & 0xff); }
    std::int64_t exponent() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(head_)); }
    std::uint64_t significand() const { return significand_; }

private:
    static Extended FromSigned(std::int64_t v);
    static Extended FromUnsigned(std::uint64_t v);

    // Two whole words, each written at once: the exponent (every exponent of the x87 range
    // fits 32 bits) in bits 0 to 31 of the head, the kind in bits 32 to 39, the sign in bit
    // 40. A value is then passed and returned in two registers where the calling convention
    // allows it, and a copy reads words as they were stored, which processors forward.
    std::uint64_t significand_ = 0;
    std::uint64_t head_ = 0;
};

namespace literals {
// A constant as written, read straight into the 64-bit significand: 0.835608_x.
Extended operator""_x(const char* literal);
}  // namespace literals

inline Extended Extended::FromParts(Kind kind, bool negative, std::int64_t exponent, std::uint64_t significand)
{
    Extended e;
    const bool regular = kind == Kind::Regular;
    e.head_ = (regular ? static_cast<std::uint32_t>(static_cast<std::int32_t>(exponent)) : 0) |
              (std::uint64_t{static_cast<std::uint8_t>(kind)} << 32) | (std::uint64_t{negative} << 40);
    e.significand_ = regular ? significand : 0;
    return e;
}

}  // namespace runtime

template <>
class std::numeric_limits<runtime::Extended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr int digits = 64;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
};

static_assert(sizeof(runtime::Extended) == 16);
