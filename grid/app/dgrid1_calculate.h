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

namespace loxbear {

template <class Kit>
using DGrid1FieldControls = layout::FieldControls<Kit, grid::GridField>;

// How one "Calculate" ended, and what a listener is told of it.
struct Click {
    std::optional<grid::GridOutcome> outcome;  // empty when it ended in the error box
    grid::SpokenResults spoken;
};

// One "Calculate"; `speech` remembers, from one to the next, which pair the results are for.
template <class Kit>
Click Calculate(const DGrid1FieldControls<Kit>& fields, grid::ResultSpeech& speech)
{
    using grid::GridField;
    const auto shown = [&fields](GridField field) {
        return layout::EditText<typename Kit::Edit>::Read(fields[field]);
    };
    const std::string firstLocator = shown(GridField::Edit4);
    const std::string secondLocator = shown(GridField::Edit7);
    std::optional<grid::GridOutcome> outcome;
    layout::Application::Instance().HandleClick([&](char decimalSeparator) {
        // The locator arithmetic counts each character by its single-byte code.
        layout::WindowFields<Kit, GridField, grid::GridFields> view(fields, layout::TextEncoding::CodePage1252);
        outcome = grid::RunGridCalculate(view, decimalSeparator);
    });
    return {outcome, speech.After(outcome, firstLocator, secondLocator, shown(GridField::Edit3), shown(GridField::Edit8))};
}

}  // namespace loxbear
