#pragma once
// Plain Win32 as the window descriptions see it: its control types, how it creates a
// window's controls from their rows, and how an edit field's text crosses to the cores.

#include <map>
#include <string>
#include <vector>

#include "controls.h"
#include "form.h"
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

    static std::map<std::string, Control*> BuildControls(Form& form, const layout::WindowLayout& window,
                                                         const std::vector<layout::ControlLayout>& controls)
    {
        return form.BuildControls(window, controls);
    }
};

}  // namespace winforms

template <>
struct layout::EditText<winforms::Edit> {
    static std::string Read(const winforms::Edit& edit, TextEncoding encoding)
    {
        const std::wstring text = edit.Text();
        return encoding == TextEncoding::Utf8 ? winforms::Utf8FromWide(text) : winforms::CodePage1252FromWide(text);
    }
    static void Write(winforms::Edit& edit, const std::string& text, TextEncoding encoding)
    {
        edit.SetText(encoding == TextEncoding::Utf8 ? winforms::WideFromUtf8(text)
                                                    : winforms::WideFromCodePage1252(text));
    }
};
