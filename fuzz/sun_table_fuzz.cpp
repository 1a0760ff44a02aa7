// A whole sunrise/sunset "Calculate" from seven arbitrary field texts: a list of at most 32
// rows with the day field following them, or a named error (nothing touched when a field
// does not convert, the rows before a fault kept); never a NaN or an infinity in a row.

#include "fuzz_support.h"
#include "platform/runtime/errors.h"
#include "sunrise/core/sun_table_calculate.h"
#include "tests/support/recording_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using sunrise::SunField;
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const auto f = fuzz::SplitFields(data + 1, size - 1, 7);
    testsupport::SunWindowFields fields;
    const SunField order[] = {SunField::Edit1, SunField::Edit10, SunField::Edit2, SunField::Edit11,
                              SunField::Edit5, SunField::Edit4,  SunField::Edit9};
    for (std::size_t i = 0; i < 7; ++i)
        fields.texts[order[i]] = f[i];
    fields.rows = {"earlier"};

    try {
        sunrise::RunSunTableCalculate(fields, separator);
    } catch (const runtime::EConvertError&) {
        fuzz::Check(fields.rows.size() == 1 && fields.rows[0] == "earlier", "a refused field leaves the list");
        fuzz::Check(fields.Text(SunField::Edit3) == "1", "a refused field leaves the day field");
        return 0;
    } catch (const runtime::EMathError&) {
        // EInvalidOp, EZeroDivide or EOverflow: reading or the run; the rows before it stay.
    }
    fuzz::Check(fields.rows.size() <= 32, "at most 32 rows");
    for (const std::string& row : fields.rows) {
        if (row == "earlier")
            continue;  // an overflow while reading a coordinate leaves the earlier table
        fuzz::Check(!fuzz::MentionsNanOrInf(row), "row has no NaN or INF", row);
        fuzz::Check(row.find("          ") != std::string::npos, "row has its separators", row);
    }
    // The day field is written only right after a row is appended, with that row's day.
    using Event = testsupport::SunWindowFields::Event;
    for (std::size_t i = 0; i < fields.events.size(); ++i) {
        const Event& event = fields.events[i];
        if (event.kind != Event::Write)
            continue;
        fuzz::Check(event.field == SunField::Edit3, "only the day field is written");
        fuzz::Check(i > 0 && fields.events[i - 1].kind == Event::AppendRow, "day field follows a row");
        const std::string& row = fields.events[i - 1].text;
        fuzz::Check(row.size() >= event.text.size() && row.ends_with(event.text), "day field is the row's day",
                    row);
    }
    return 0;
}
