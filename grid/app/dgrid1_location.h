#pragma once
// "Use my location" in the grid window, where the device can tell where it is: the first
// locator becomes the six-character locator of the device's position. Nothing else changes;
// without a position, the box says why.

#include <string>

#include "dgrid1_calculate.h"
#include "grid/core/position_locator.h"
#include "platform/layout/location.h"
#include "platform/runtime/number_text.h"

namespace loxbear {

// The words a listener is told once the field is written: "1st Grid is now where you are:
// IO91WM".
template <class Kit>
std::string UseLocation(const DGrid1FieldControls<Kit>& fields, const layout::Located& at)
{
    if (layout::ShownAsFailed(at))
        return {};
    // Seven decimals (about a centimetre) of the position as the device gave it.
    const auto text = [](double degrees) { return runtime::FixedNumberText(degrees, 15, 7, '.'); };
    const grid::PositionLocator found =
        grid::LocatorOfPosition(text(at.latitude), text(0.0 - at.longitude), 6, '.');
    if (!found.error.empty()) {
        layout::Application::Instance().ShowError(found.error);
        return {};
    }
    layout::EditText<typename Kit::Edit>::Write(fields[grid::GridField::Edit4], found.locator);
    return "1st Grid is now where you are: " + found.locator;
}

}  // namespace loxbear
