#pragma once
// One "Calculate" of the grid window, over an abstract set of its fields so that the window
// only moves texts: decode the first locator and write its coordinate texts, the same for
// the second, read the four texts back as numbers, compute, write bearing then distance.

#include <optional>
#include <string>

#include "both_ways.h"
#include "locator.h"
#include "platform/layout/field_view.h"

namespace grid {

// The grid window's edit fields by their names. Edit1, Edit2, Edit5 and Edit6 are hidden.
enum class GridField {
    Edit1,  // latitude text of the second locator
    Edit2,  // west-positive longitude text of the second locator
    Edit3,  // bearing
    Edit4,  // first locator
    Edit5,  // latitude text of the first locator
    Edit6,  // west-positive longitude text of the first locator
    Edit7,  // second locator
    Edit8,  // distance
    Count,  // not a field: how many there are
};

// Texts are single-byte strings: a locator's characters count by their byte codes.
using GridFields = layout::FieldView<GridField>;

inline constexpr const char* TooLongText = "too long!";

// Decodes both locators into the hidden fields and reads them back. Empty when a locator is
// too long: that locator's field then reads "too long!" and Edit1 and Edit2 read "0".
std::optional<CoordinateQuad> RunCoordinateRoundTrip(GridFields& fields, char decimalSeparator);

// How a "Calculate" ended that raised no error.
enum class GridOutcome {
    Computed,              // the bearing and distance were written
    FirstLocatorTooLong,   // Edit4 now reads "too long!"; no result
    SecondLocatorTooLong,  // Edit7 now reads "too long!"; no result
};

// The whole "Calculate". A floating-point fault propagates with the bearing and distance
// fields untouched. With `bothWays`, the path both ways round is also handed back there
// after a result (the fields are written the same).
GridOutcome RunGridCalculate(GridFields& fields, char decimalSeparator, BothWays* bothWays = nullptr);

}  // namespace grid
