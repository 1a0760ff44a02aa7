#pragma once
// "Calculate" of the grid-to-grid window on any toolkit: the core's whole click over the
// window's fields, under the application's error policy, and what a listener is told of it.
// The toolkit only presses it and hands the words on.

#include <optional>
#include <string>

#include "dgrid1_controls.h"
#include "grid/core/grid_calculate.h"
#include "grid/core/result_speech.h"
#include "platform/layout/application.h"
#include "platform/layout/window_fields.h"
#include "platform/runtime/number_text.h"

namespace loxbear {

template <class Kit>
using DGrid1FieldControls = layout::FieldControls<Kit, grid::GridField>;

// How one "Calculate" ended, and what a listener is told of it.
struct Click {
    std::optional<grid::GridOutcome> outcome;  // empty when it ended in the error box
    grid::SpokenResults spoken;
    std::optional<grid::BothWays> path;  // after a result: the path both ways round
};

// One "Calculate"; `speech` remembers, from one to the next, which pair the results are for
// (null where nobody is told: a script that asks for no words, whose click then says
// nothing). After a result the long path is written into `longPathLine` ("Long path 221°,
// 32196 km") and told after the short path; otherwise the line keeps what it showed, as the
// bearing and distance fields do.
template <class Kit>
Click Calculate(const DGrid1FieldControls<Kit>& fields, grid::ResultSpeech* speech, typename Kit::Edit& longPathLine)
{
    using grid::GridField;
    const auto shown = [&fields](GridField field) {
        return layout::EditText<typename Kit::Edit>::Read(fields[field]);
    };
    const std::string firstLocator = shown(GridField::Edit4);
    const std::string secondLocator = shown(GridField::Edit7);
    std::optional<grid::GridOutcome> outcome;
    grid::BothWays both;
    std::string longPathWords;
    layout::Application::Instance().HandleClick([&](char decimalSeparator) {
        // The locator arithmetic counts each character by its single-byte code.
        layout::WindowFields<Kit, GridField, grid::GridFields> view(fields, layout::TextEncoding::CodePage1252);
        outcome = grid::RunGridCalculate(view, decimalSeparator, &both);
        if (outcome != grid::GridOutcome::Computed)
            return;
        const std::string bearing = runtime::GeneralNumberText(both.longPath.bearing, decimalSeparator);
        const std::string distance = runtime::GeneralNumberText(both.longPath.distance, decimalSeparator);
        layout::EditText<typename Kit::Edit>::Write(longPathLine, grid::LongPathLine(bearing, distance));
        if (speech)
            longPathWords = grid::LongPathWords(bearing, distance, "kilometers");
    });
    return {outcome,
            speech ? speech->After(outcome, firstLocator, secondLocator, shown(GridField::Edit3),
                                   shown(GridField::Edit8), longPathWords)
                   : grid::SpokenResults{},
            outcome == grid::GridOutcome::Computed ? std::optional<grid::BothWays>(both) : std::nullopt};
}

}  // namespace loxbear
