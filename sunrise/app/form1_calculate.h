#pragma once
// "Calculate" of the sunrise/sunset window on any toolkit: the core's whole click over the
// window's fields and list, under the application's error policy. The toolkit only presses
// it and hands on what a listener is told.

#include <optional>
#include <string>

#include "form1_controls.h"
#include "platform/layout/application.h"
#include "platform/layout/window_fields.h"
#include "sunrise/core/row_speech.h"
#include "sunrise/core/sun_table_calculate.h"

namespace almanor {

template <class Kit>
using Form1FieldControls = layout::FieldControls<Kit, sunrise::SunField>;

// The window's fields and list as the sunrise/sunset core reads and writes them. Texts as
// typed: an error message carries the field's whole text.
template <class Kit>
class Form1View : public layout::WindowFields<Kit, sunrise::SunField, sunrise::SunTableFields> {
public:
    Form1View(typename Kit::ListBox& list, sunrise::SunRun& run, const Form1FieldControls<Kit>& fields)
        : layout::WindowFields<Kit, sunrise::SunField, sunrise::SunTableFields>(fields, layout::TextEncoding::Utf8),
          list_(list), run_(run)
    {
    }

    void ClearList() override
    {
        list_.Clear();
        run_ = {};
        run_.started = true;
    }
    void RunStarts(const sunrise::SunTableInput& input) override { run_.input = input; }
    void AppendRow(const sunrise::SunRow& row) override
    {
        layout::ListLine line = sunrise::RowLine(row.cells);
        line.spoken = sunrise::SpokenRowText(row);
        list_.AppendLine(line);
        run_.rows.push_back(row);
    }

    // "32 rows, February 15 to March 18": what the list holds now.
    std::string Summary() const { return sunrise::SpokenTableSummary(run_.rows); }

    // While it lives, the list takes its rows without drawing each one; it draws them all
    // once it ends, also when a fault ends the run (the rows before it stay).
    class Filling {
    public:
        explicit Filling(typename Kit::ListBox& list) : list_(list) { list_.BeginUpdate(); }
        ~Filling() { list_.EndUpdate(); }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        typename Kit::ListBox& list_;
    };
    Filling Fill() { return Filling(list_); }

private:
    typename Kit::ListBox& list_;
    sunrise::SunRun& run_;
};

// One "Calculate". What a listener is told of the table afterwards, or nothing when the
// click ended in the error box (which is read by itself).
template <class Kit>
std::optional<std::string> Calculate(Form1Controls<Kit>& form, const Form1FieldControls<Kit>& fields)
{
    Form1View<Kit> view(*form.ListBox1, form.Table, fields);
    const bool done = layout::Application::Instance().HandleClick([&](char decimalSeparator) {
        const auto filling = view.Fill();
        form.Table.end = sunrise::RunSunTableCalculate(view, decimalSeparator);
    });
    if (!done)
        return std::nullopt;
    return view.Summary();
}

}  // namespace almanor
