#pragma once
// The window in memory as the window descriptions see it: its control types, how it creates
// a window's controls from their rows, and how an edit field's text crosses to the cores.

#include <map>
#include <string>
#include <vector>

#include "controls.h"
#include "platform/layout/window_fields.h"

namespace memoryforms {

struct Kit {
    using Window = Form;
    using Control = memoryforms::Control;
    using Label = memoryforms::Label;
    using Edit = memoryforms::Edit;
    using Button = memoryforms::Button;
    using ListBox = memoryforms::ListBox;

    static std::map<std::string, Control*> BuildControls(Form& form, const layout::WindowLayout& window,
                                                         const std::vector<layout::ControlLayout>& controls)
    {
        return form.BuildControls(window, controls);
    }
};

}  // namespace memoryforms

template <>
struct layout::EditText<memoryforms::Edit> {
    static std::string Read(const memoryforms::Edit& edit) { return edit.Text(); }
    static void Write(memoryforms::Edit& edit, const std::string& text) { edit.SetText(text); }
};
