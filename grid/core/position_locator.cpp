#include "position_locator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace grid {

namespace {

// A number of degrees exactly as typed: whole degrees and every decimal digit.
struct Degrees {
    bool negative = false;
    std::int64_t whole = 0;
    std::vector<std::uint8_t> decimals;  // the digits after the separator, most significant first
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Which hemisphere letters a coordinate takes: the positive one and the negative one.
struct Hemispheres {
    char positive, negative;
};

std::optional<bool> HemisphereSign(char c, Hemispheres letters)
{
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper == letters.positive)
        return false;
    if (upper == letters.negative)
        return true;
    return std::nullopt;
}

// Digits with at most one separator, a sign or a hemisphere letter (before or after, not
// both), an optional degree sign and spaces around; nothing else. Degrees beyond 999 do
// not fit any coordinate and are read as 1000, which every range refuses.
std::optional<Degrees> ParseDegrees(std::string_view text, Hemispheres letters, char separator)
{
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
    };
    Degrees degrees;
    bool signed_ = false;
    skipSpaces();
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        degrees.negative = text[at++] == '-';
        signed_ = true;
    } else if (at < text.size()) {
        if (const auto sign = HemisphereSign(text[at], letters)) {
            degrees.negative = *sign;
            signed_ = true;
            ++at;
            skipSpaces();
        }
    }
    bool digits = false, separatorSeen = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (separatorSeen)
                degrees.decimals.push_back(static_cast<std::uint8_t>(c - '0'));
            else
                degrees.whole = std::min<std::int64_t>(degrees.whole * 10 + (c - '0'), 1000);
        } else if (c == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    if (text.substr(at, 2) == "\xC2\xB0")  // a degree sign
        at += 2;
    skipSpaces();
    if (at < text.size()) {
        const auto sign = HemisphereSign(text[at], letters);
        if (!sign || signed_)
            return std::nullopt;
        degrees.negative = *sign;
        ++at;
        skipSpaces();
    }
    if (at != text.size())
        return std::nullopt;
    return degrees;
}

bool HasDecimals(const Degrees& degrees)
{
    for (const auto digit : degrees.decimals)
        if (digit)
            return true;
    return false;
}

// offset + value, for a value no less than -offset: exact, as whole degrees and decimals.
Degrees FromOffset(std::int64_t offset, const Degrees& value)
{
    Degrees sum;
    if (!value.negative || !HasDecimals(value)) {
        sum.whole = value.negative ? offset - value.whole : offset + value.whole;
        sum.decimals = value.decimals;
        return sum;
    }
    // offset - w - 0.d1..dn = (offset - w - 1) + (1 - 0.d1..dn); the second part is
    // 10^n - d1..dn, subtracted digit by digit (the borrow out of the top is the 1).
    sum.whole = offset - value.whole - 1;
    sum.decimals = value.decimals;
    int borrow = 0;
    for (std::size_t i = sum.decimals.size(); i-- > 0;) {
        int digit = -sum.decimals[i] - borrow;
        borrow = digit < 0 ? 1 : 0;
        sum.decimals[i] = static_cast<std::uint8_t>(digit + 10 * borrow);
    }
    return sum;
}

// The whole part of value x factor, exactly: the decimals multiplied from the last digit up.
std::int64_t WholeOfProduct(const Degrees& value, int factor)
{
    int carry = 0;
    for (std::size_t i = value.decimals.size(); i-- > 0;)
        carry = (value.decimals[i] * factor + carry) / 10;
    return value.whole * factor + carry;
}

bool Exceeds(const Degrees& value, std::int64_t limit)
{
    return value.whole > limit || (value.whole == limit && HasDecimals(value));
}

// The square's numbers along one axis, in units of the extended square: field, square,
// sub-square and extended square.
struct AxisIndex {
    int field, square, subSquare, extended;
};

AxisIndex IndexOf(std::int64_t units)
{
    // A field is 10 squares, a square 24 sub-squares, a sub-square 10 extended squares.
    return {static_cast<int>(units / 2400), static_cast<int>(units / 240 % 10), static_cast<int>(units / 10 % 24),
            static_cast<int>(units % 10)};
}

}  // namespace

PositionLocator LocatorOfPosition(std::string_view latitude, std::string_view westLongitude, int length,
                                  char decimalSeparator)
{
    const auto lat = ParseDegrees(latitude, {'N', 'S'}, decimalSeparator);
    if (!lat)
        return {{}, std::string("'").append(latitude).append("' is not a latitude (degrees, north positive, or with N or S)")};
    const auto west = ParseDegrees(westLongitude, {'W', 'E'}, decimalSeparator);
    if (!west)
        return {{}, std::string("'").append(westLongitude).append(
                        "' is not a longitude (degrees, west positive, or with W or E)")};
    if (Exceeds(*lat, 90))
        return {{}, "latitude '" + std::string(latitude) + "' is beyond the poles (90 S to 90 N)"};
    if (Exceeds(*west, 180))
        return {{}, "longitude '" + std::string(westLongitude) + "' is beyond 180 degrees (180 E to 180 W)"};
    if (length != 4 && length != 6 && length != 8)
        return {{}, "a locator has 4, 6 or 8 characters, not " + std::to_string(length)};

    // From the grid's south-west corner, 90 S and 180 W: north from it, and east from it
    // (180 less the west longitude), in extended squares (1/240 degree north, 1/120 east).
    Degrees east = *west;
    east.negative = !east.negative;
    std::int64_t north = WholeOfProduct(FromOffset(90, *lat), 240);
    std::int64_t eastward = WholeOfProduct(FromOffset(180, east), 120);
    constexpr std::int64_t kUnitsRound = 180 * 240;  // also 360 * 120
    if (north == kUnitsRound)
        north = kUnitsRound - 1;  // the North Pole: the top row's squares
    if (eastward == kUnitsRound)
        eastward = 0;  // 180 E is 180 W
    const AxisIndex x = IndexOf(eastward), y = IndexOf(north);
    const std::string all{static_cast<char>('A' + x.field), static_cast<char>('A' + y.field),
                          static_cast<char>('0' + x.square), static_cast<char>('0' + y.square),
                          static_cast<char>('A' + x.subSquare), static_cast<char>('A' + y.subSquare),
                          static_cast<char>('0' + x.extended), static_cast<char>('0' + y.extended)};
    return {all.substr(0, static_cast<std::size_t>(length)), {}};
}

}  // namespace grid
