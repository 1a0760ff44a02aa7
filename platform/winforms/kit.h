#pragma once
// Plain Win32 as the window descriptions see it: its control types, how it creates a
// window's controls from their rows, and how an edit field's text crosses to the cores.

#include <map>
#include <string>
#include <vector>

#include "controls.h"
#include "form.h"
#include "picture_window.h"
#include "platform/layout/window_fields.h"
#include "text.h"

namespace winforms {

struct Kit {
    using Window = Form;
    using Control = winforms::Control;
    using Label = winforms::Label;
    using Edit = winforms::Edit;
    using Button = winforms::Button;
    using ListBox = winforms::ListBox;
    using PictureWindow = winforms::PictureWindow;
    using Picture = layout::Picture;  // drawn from its shapes

    static std::map<std::string, Control*> BuildControls(Form& form, const layout::WindowLayout& window,
                                                         const std::vector<layout::ControlLayout>& controls)
    {
        return form.BuildControls(window, controls);
    }
};

}  // namespace winforms

template <>
struct layout::EditText<winforms::Edit> {
    static std::string Read(const winforms::Edit& edit) { return winforms::Utf8FromWide(edit.Text()); }
    static void Write(winforms::Edit& edit, const std::string& text) { edit.SetText(winforms::WideFromUtf8(text)); }
};
