#include "sun_table_calculate.h"

#include "platform/runtime/number_text.h"

namespace sunrise {

RunEnd RunSunTableCalculate(SunTableFields& fields, char decimalSeparator)
{
    const SunTableInput input = ReadSunTableInput(
        {fields.Text(SunField::Edit1), fields.Text(SunField::Edit10), fields.Text(SunField::Edit2),
         fields.Text(SunField::Edit11), fields.Text(SunField::Edit5), fields.Text(SunField::Edit4),
         fields.Text(SunField::Edit9)},
        decimalSeparator);
    fields.ClearList();
    fields.RunStarts(input);
    return RunSunTable(input,
                {[&](const SunRow& row) { fields.AppendRow(row); },
                 [&](std::int32_t dayNumber) { fields.SetText(SunField::Edit3, runtime::IntegerText(dayNumber)); }},
                decimalSeparator);
}

}  // namespace sunrise
