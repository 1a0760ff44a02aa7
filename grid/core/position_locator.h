#pragma once
// A position to its Maidenhead locator: the field (letters A to R, 20 degrees of longitude by
// 10 of latitude from 180 W and 90 S), the square (digits, 2 by 1 degrees), the sub-square
// (letters A to X, 5 by 2.5 minutes) and the extended square (digits, 30 by 15 seconds).
//
// The positions come as the texts a user types, in tirvane's convention (latitude north-
// positive, longitude WEST-positive) or with a hemisphere letter instead of a sign ("33.02N",
// "96.875 W", "1.708E"). The squares are found with exact decimal arithmetic on the digits as
// typed, so a point on a square's edge belongs to the square north or east of that edge,
// never to the wrong one through a rounding. Two edges of the grid have nothing beyond
// them: the North Pole belongs to the top row's squares, and 180 degrees east is 180 west,
// the grid's western edge.

#include <string>
#include <string_view>

namespace grid {

// The locator lengths given: field and square, then sub-square, then extended square.
inline constexpr int kLocatorLengths[] = {4, 6, 8};

struct PositionLocator {
    std::string locator;  // capitals, as the grid window shows them: "EM13NA"
    std::string error;    // empty for a locator: what is wrong with the position
};

// `length` is 4, 6 or 8; `decimalSeparator` is the one separator the texts may use.
PositionLocator LocatorOfPosition(std::string_view latitude, std::string_view westLongitude, int length,
                                  char decimalSeparator);

}  // namespace grid
