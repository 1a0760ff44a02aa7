#pragma once
// Maidenhead locators to the centre of their square, and the coordinate texts the grid
// window keeps in its hidden fields. A locator is a string of single-byte characters, each
// counting by its code 0..255; nothing is trimmed, case-changed or checked.

#include <optional>
#include <string>
#include <string_view>

namespace grid {

struct LocatorCentre {
    double latitude = 0;   // degrees, north-positive
    double longitude = 0;  // degrees, east-positive
};

// The centre of the (sub-)square, or empty when the locator is too long (more than six
// characters once a text of fewer than five has had "LL" appended).
std::optional<LocatorCentre> DecodeLocator(std::string_view text);

inline constexpr int LatitudePrecision = 4;   // significant digits of a latitude text
inline constexpr int LongitudePrecision = 5;  // of a longitude text

// The coordinate with exactly 3 decimals and at most `significantDigits` significant digits,
// rounded half away from zero: "33.020", "-1.708", "116.880".
std::string FormatCoordinateText(double value, int significantDigits, char decimalSeparator);

// The four numbers read back from the hidden fields: what distance and bearing are computed
// from. Longitudes here are west-positive.
struct CoordinateQuad {
    double latitude1 = 0;
    double westLongitude1 = 0;
    double latitude2 = 0;
    double westLongitude2 = 0;
};

}  // namespace grid
