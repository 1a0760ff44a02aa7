// Any bytes into text-to-float and text-to-integer, with either separator. Every refusal is
// the conversion error with the exact message (or an overflow for a float); every accepted
// value is written and read back consistently.

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/extended.h"
#include "platform/runtime/number_text.h"

namespace {

// Significant digits of a float text's mantissa, leading zeros not counted.
int SignificantDigits(std::string_view text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return static_cast<int>(digits.size());
}

void CheckFloat(const std::string& text, char separator)
{
    double value = 0;
    try {
        value = runtime::TextToFloat(text, separator);
    } catch (const runtime::EConvertError& e) {
        fuzz::Check(e.Message() == "'" + text + "' is not a valid floating point value", "float refusal message",
                    text);
        return;
    } catch (const runtime::EOverflow& e) {
        fuzz::Check(e.Message() == "Floating point overflow", "overflow message", text);
        return;
    }
    fuzz::Check(std::isfinite(value), "accepted float is finite", text);
    // The same number as a correctly rounding reader of the run-time takes it (the C library
    // in the "C" locale on x86, MPFR elsewhere), rounded to the 64-bit significand and then
    // to a double.
    std::string plain = text;
    for (char& c : plain)
        if (c == separator)
            c = '.';
    const runtime::Extended reference = runtime::ParseExtended(plain);
    fuzz::Check(runtime::StoreDouble(reference) == value, "agrees with the C library's conversion", text);

    const std::string written = runtime::GeneralNumberText(value, separator);
    fuzz::Check(!fuzz::MentionsNanOrInf(written), "general text has no NaN or INF", written);
    double reread = 0;
    try {
        reread = runtime::TextToFloat(written, separator);
    } catch (const runtime::EOverflow&) {
        // Only the values whose 15 digits round up past the largest double (1.79769313486232E308).
        fuzz::Check(std::fabs(value) > 1.79769313486231e308, "written text reads back", written);
        return;
    }
    // 15 digits are a fixed point: writing the value read back gives the same text.
    fuzz::Check(runtime::GeneralNumberText(reread, separator) == written, "general text is a fixed point", written);
    // A text of at most 15 significant digits survives the round trip to the same double.
    const bool normal = value == 0 || std::fabs(value) >= DBL_MIN;
    if (normal && SignificantDigits(text) <= 15)
        fuzz::Check(reread == value, "15-digit value reads back to the same double", text);
}

void CheckInteger(const std::string& text)
{
    std::int32_t value = 0;
    try {
        value = runtime::TextToInteger(text);
    } catch (const runtime::EConvertError& e) {
        fuzz::Check(e.Message() == "'" + text + "' is not a valid integer value", "integer refusal message", text);
        return;
    }
    fuzz::Check(runtime::TextToInteger(runtime::IntegerText(value)) == value, "integer text reads back", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckFloat(text, separator);
    CheckInteger(text);
    return 0;
}
