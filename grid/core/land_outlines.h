#pragma once
// The land the great-circle map fills, as one list of 16-bit numbers (the form of
// land_outlines.inc): each ring's number of points (negative for a hole in the polygon
// before it), then its points as longitude, latitude in hundredths of a degree, east- and
// north-positive; a count of 0 ends the list. A program has it built in, or (a web page,
// whose first load it would otherwise grow) is given it once when the map is first shown.

#include <cstddef>
#include <cstdint>
#include <span>

namespace grid {

// The land the map draws now: the built-in list, or the one given; before one is given
// where none is built in, no land at all (the list of no rings).
std::span<const std::int16_t> LandOutlines();

// Whether `list` is a land list as above: every count followed by its points, each point
// on the globe, and the 0 at its very end. Nothing else is ever drawn from.
bool IsLandOutlineList(std::span<const std::int16_t> list);

// Where no land is built in: the list in `bytes` (little-endian 16-bit numbers), kept from
// now on if it is one; false, and the land as it was, if not.
bool UseLandOutlines(std::span<const std::byte> bytes);

}  // namespace grid
