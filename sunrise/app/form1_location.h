#pragma once
// "Use my location" in the sunrise/sunset window, where the device can tell where it is:
// station A's latitude and longitude written into its two fields as the user would type
// them, to three decimals with the decimal separator in force, the longitude west-positive
// as the window takes it. Nothing else changes; without a position, the box says why.

#include <string>

#include "form1_calculate.h"
#include "platform/layout/location.h"
#include "platform/runtime/number_text.h"

namespace almanor {

// The words a listener is told once the fields are written: "Station A is now where you
// are: latitude 51.507, longitude 0.128".
template <class Kit>
std::string UseLocation(const Form1FieldControls<Kit>& fields, const layout::Located& at)
{
    if (layout::ShownAsFailed(at))
        return {};
    const char separator = layout::Application::Instance().DecimalSeparator();
    const auto text = [separator](double degrees) { return runtime::FixedNumberText(degrees, 15, 3, separator); };
    const std::string latitude = text(at.latitude);
    const std::string westLongitude = text(0.0 - at.longitude);  // 0 east is 0, never -0
    using Edit = typename Kit::Edit;
    layout::EditText<Edit>::Write(fields[sunrise::SunField::Edit2], latitude);
    layout::EditText<Edit>::Write(fields[sunrise::SunField::Edit1], westLongitude);
    return "Station A is now where you are: latitude " + latitude + ", longitude " + westLongitude;
}

}  // namespace almanor
