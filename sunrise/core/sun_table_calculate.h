#pragma once
// One "Calculate" of the sunrise/sunset window, over an abstract view of its fields so that
// the window only moves texts: read the seven fields, and only when all of them convert,
// empty the list, run the table appending each row as it is computed, and write the day
// number of the last listed row into Edit3.

#include "platform/layout/field_view.h"
#include "sun_table.h"

namespace sunrise {

// The sunrise/sunset window's edit fields by their names. Edit3 is hidden.
enum class SunField {
    Edit1,   // station A longitude
    Edit2,   // station A latitude
    Edit3,   // day number of the last listed row
    Edit4,   // month
    Edit5,   // day of month
    Edit9,   // year
    Edit10,  // station B longitude
    Edit11,  // station B latitude
    Count,   // not a field: how many there are
};

// The fields, and the list that takes the table.
class SunTableFields : public layout::FieldView<SunField> {
public:
    virtual void ClearList() = 0;
    // The run starts from these values (told after the list is cleared); nothing to do by
    // default.
    virtual void RunStarts(const SunTableInput&) {}
    // Raises EOutOfResources when the list refuses the row.
    virtual void AppendRow(const SunRow& row) = 0;
};

// The whole "Calculate". A field that does not convert raises its error before anything is
// written; a fault during the run keeps the rows already appended.
RunEnd RunSunTableCalculate(SunTableFields& fields, char decimalSeparator);

}  // namespace sunrise
