#pragma once
// "Today" in the sunrise/sunset window: today's date in UTC written into the month, day and
// year fields, as the user would type them, and nothing else; the next Calculate lists
// from it.

#include <string>

#include "form1_calculate.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/utc_clock.h"
#include "sunrise/core/row_speech.h"

namespace almanor {

// The words a listener is told: "Today in UTC: January 2, 2027".
template <class Kit>
std::string WriteToday(const Form1FieldControls<Kit>& fields)
{
    const runtime::UtcDate today = runtime::TodayUtc();
    using Edit = typename Kit::Edit;
    using sunrise::SunField;
    layout::EditText<Edit>::Write(fields[SunField::Edit4], runtime::IntegerText(today.month));
    layout::EditText<Edit>::Write(fields[SunField::Edit5], runtime::IntegerText(today.day));
    layout::EditText<Edit>::Write(fields[SunField::Edit9], runtime::IntegerText(today.year));
    return "Today in UTC: " + sunrise::SpokenDate(today.month, today.day) + ", " + runtime::IntegerText(today.year);
}

}  // namespace almanor
