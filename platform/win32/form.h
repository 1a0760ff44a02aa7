#pragma once
// A top-level window built from its description (platform/layout/form_layout.h) on plain
// Win32: the controls created in tab order, named as described, bound to their members,
// and laid out for the monitor's density whenever it changes.

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls.h"
#include "platform/layout/form_layout.h"

namespace winforms {

class Form {
public:
    // The toolkit's types that a window's description binds its members with.
    using ControlBase = Control;
    using EditControl = Edit;

    Form() = default;
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    HWND Handle() const { return handle_; }
    int Dpi() const { return dpi_; }
    void Show();

    // Creates the window and its controls; gives back each control by its name.
    std::map<std::string, Control*> BuildControls(const forms::WindowLayout& window,
                                                  const std::vector<forms::ControlLayout>& controls);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Places every control and sets its font for `dpi` pixels per inch.
    void ApplyLayout(int dpi);
    HFONT FontFor(const forms::FontStyle& style);
    void DeleteFonts();
    Control* ControlOf(HWND window) const;

    HWND handle_ = nullptr;
    int dpi_ = 96;
    forms::WindowLayout window_{};
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::pair<int, bool>, HFONT> fonts_;  // by design pixel height and weight
    HWND lastFocus_ = nullptr;
};

// Builds `form` from its description and fills each described control's member. A control
// whose kind does not fit its member raises FormDescriptionError.
template <class FormClass>
void BuildForm(FormClass& form, const forms::FormDescription<FormClass>& description)
{
    std::vector<forms::ControlLayout> layouts;
    layouts.reserve(description.controls.size());
    for (const auto& row : description.controls)
        layouts.push_back(row.layout);
    const auto created = form.BuildControls(description.window, layouts);
    for (const auto& row : description.controls)
        row.bind(form, created.at(row.layout.name));
}

// The same, then checks that every field of the program's core resolves to a control.
template <class FormClass, class Field>
void BuildForm(FormClass& form, const forms::FormDescription<FormClass>& description,
               const std::vector<forms::FieldMember<FormClass, Field>>& fields)
{
    BuildForm(form, description);
    forms::CheckFieldMembers(form, fields);
}

}  // namespace winforms
