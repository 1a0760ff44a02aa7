#pragma once
// The browser as the window descriptions see it: its control types, how it creates a
// window's controls from their rows, and how an edit field's text crosses to the cores.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "application.h"
#include "controls.h"
#include "picture_box.h"
#include "platform/layout/window_fields.h"

namespace webforms {

struct Kit {
    using Window = Form;
    using Control = webforms::Control;
    using Label = webforms::Label;
    using Edit = webforms::Edit;
    using Button = webforms::Button;
    using ListBox = webforms::ListBox;
    using PictureWindow = webforms::PictureBox;
    using Picture = layout::SvgPicture;  // the page draws the program's SVG

    // A file of the program's own site, fetched, for what a program leaves out of its first
    // load (the map's land).
    static void Fetch(const char* fileName, std::function<void(FetchedBytes)> arrived)
    {
        webforms::Fetch(fileName, std::move(arrived));
    }

    static std::map<std::string, Control*> BuildControls(Form& form, const layout::WindowLayout& window,
                                                         const std::vector<layout::ControlLayout>& controls)
    {
        return form.BuildControls(window, controls);
    }
};

}  // namespace webforms

template <>
struct layout::EditText<webforms::Edit> {
    static std::string Read(const webforms::Edit& edit) { return edit.Text(); }
    static void Write(webforms::Edit& edit, const std::string& text) { edit.SetText(text); }
};
