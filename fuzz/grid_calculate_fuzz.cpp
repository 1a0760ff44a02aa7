// A whole grid "Calculate" from two arbitrary locator texts: four hidden texts and two whole
// numbers, or a too-long outcome, or a named floating-point fault.

#include "fuzz_support.h"
#include "grid/core/grid_calculate.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "tests/support/recording_fields.h"

namespace {

using grid::GridField;

void CheckWholeNumber(const std::string& text, int low, int high, const char* what)
{
    // Digits are checked before the conversion, so an empty text, a sign or a decimal separator
    // stops the run here with its own message. The range check then sees only plain whole numbers.
    fuzz::Check(!text.empty() && text.find_first_not_of("0123456789") == std::string::npos, what, text);
    const std::int32_t value = runtime::TextToInteger(text);
    fuzz::Check(value >= low && value <= high, what, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte is spent on choosing the separator. Without this return an empty input would
    // be read out of bounds, and size - 1 would wrap round.
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    // The input "1EM13NA", a newline, then "JO01UB" gives a comma separator, because the code of
    // '1' is odd, and those two locators. Further newlines stay in the second locator.
    const auto locators = fuzz::SplitFields(data + 1, size - 1, 2);
    testsupport::GridWindowFields fields(locators[0], locators[1]);
    fields.recording = false;
    grid::GridOutcome outcome;
    try {
        // Only the floating-point faults are an accepted way to fail; an exception of another type
        // escapes and ends the run as a finding.
        outcome = grid::RunGridCalculate(fields, separator);
    } catch (const runtime::EMathError&) {
        fuzz::Check(fields.Text(GridField::Edit3).empty(), "no bearing after a fault");
        return 0;
    }
    if (outcome != grid::GridOutcome::Computed) {
        // An outcome that is neither Computed nor FirstLocatorTooLong is taken to mean the second
        // locator, so a new outcome would need its own branch here.
        const GridField tooLong =
            outcome == grid::GridOutcome::FirstLocatorTooLong ? GridField::Edit4 : GridField::Edit7;
        fuzz::Check(fields.Text(tooLong) == grid::TooLongText, "the too-long locator's field says so");
        // Checked for both too-long outcomes, even when the first locator is the one refused.
        fuzz::Check(fields.Text(GridField::Edit1) == "0" && fields.Text(GridField::Edit2) == "0",
                    "too long writes 0 into the second locator's hidden fields");
        fuzz::Check(fields.Text(GridField::Edit3).empty(), "too long writes no bearing");
        return 0;
    }
    // These are the coordinate texts of both locators. A capital E would mean exponent notation,
    // so "1E-5" fails where "0.00001" passes.
    for (auto field : {GridField::Edit5, GridField::Edit6, GridField::Edit1, GridField::Edit2}) {
        const std::string text = fields.Text(field);
        fuzz::Check(text.find('E') == std::string::npos && !fuzz::MentionsNanOrInf(text), "hidden text is fixed", text);
    }
    CheckWholeNumber(fields.Text(GridField::Edit3), 0, 360, "bearing is a whole number from 0 to 360");
    CheckWholeNumber(fields.Text(GridField::Edit8), 0, 19971, "distance is at most half the circumference");
    return 0;
}
