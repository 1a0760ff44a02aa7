// A whole table run from seven arbitrary field texts: a list of at most 32 rows and the day
// field, or one of the named errors after some rows; never a NaN or an infinity in a row.

#include "fuzz_support.h"
#include "platform/runtime/errors.h"
#include "sunrise/core/sun_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const auto f = fuzz::SplitFields(data + 1, size - 1, 7);
    sunrise::SunTableInput input;
    try {
        input = sunrise::ReadSunTableInput({f[0], f[1], f[2], f[3], f[4], f[5], f[6]}, separator);
    } catch (const runtime::EConvertError&) {
        return 0;
    } catch (const runtime::EOverflow&) {
        return 0;
    }

    std::size_t rows = 0;
    std::size_t listed = 0;
    try {
        sunrise::RunSunTable(
            input,
            {[&](const std::string& row) {
                 ++rows;
                 fuzz::Check(rows <= 32, "at most 32 rows", row);
                 fuzz::Check(!fuzz::MentionsNanOrInf(row), "row has no NaN or INF", row);
                 fuzz::Check(row.find("          ") != std::string::npos, "row has its separators", row);
             },
             [&](std::int32_t) {
                 ++listed;
                 fuzz::Check(listed == rows, "day field follows the row just listed");
             }},
            separator);
    } catch (const runtime::EMathError&) {
        // EInvalidOp, EZeroDivide or EOverflow: the rows before it stay; nothing else to check.
    }
    return 0;
}
