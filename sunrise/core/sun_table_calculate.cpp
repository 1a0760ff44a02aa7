#include "sun_table_calculate.h"

#include "platform/runtime/number_text.h"
#include "sun_table.h"

namespace sunrise {

void RunSunTableCalculate(SunTableFields& fields, char decimalSeparator)
{
    const SunTableInput input = ReadSunTableInput(
        {fields.Text(SunField::Edit1), fields.Text(SunField::Edit10), fields.Text(SunField::Edit2),
         fields.Text(SunField::Edit11), fields.Text(SunField::Edit5), fields.Text(SunField::Edit4),
         fields.Text(SunField::Edit9)},
        decimalSeparator);
    fields.ClearList();
    RunSunTable(input,
                {[&](const std::string& row) { fields.AppendRow(row); },
                 [&](std::int32_t dayNumber) { fields.SetText(SunField::Edit3, runtime::IntegerText(dayNumber)); }},
                decimalSeparator);
}

}  // namespace sunrise
