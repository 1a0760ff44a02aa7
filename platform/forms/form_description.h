#pragma once
// Builds a window on Qt Widgets from its description (platform/layout/form_layout.h): every
// control created as a child of the form, named as described, and bound to its member.

#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "fonts.h"
#include "platform/layout/form_layout.h"

namespace forms {

// Creates the controls as children of `form`, named as described, and sets the form's
// caption, font, colour, position and size; gives back each control by its name. The
// described size is the outer one, frame included: the client area is fitted to it whenever
// the window system reports a new frame (it decorates a window only after it is shown), and
// left alone otherwise.
std::map<std::string, QWidget*> BuildControls(QWidget& form, const WindowLayout& window,
                                              const std::vector<ControlLayout>& controls);

// Builds `form` from its description and fills each described control's member. A control
// whose kind does not fit its member raises FormDescriptionError, in every build type.
template <class Form>
void BuildForm(Form& form, const FormDescription<Form>& description)
{
    std::vector<ControlLayout> layouts;
    layouts.reserve(description.controls.size());
    for (const auto& row : description.controls)
        layouts.push_back(row.layout);
    const auto created = BuildControls(form, description.window, layouts);
    for (const auto& row : description.controls)
        row.bind(form, created.at(row.layout.name));
}

// The same, then checks that every field of the program's core resolves to a control.
template <class Form, class Field>
void BuildForm(Form& form, const FormDescription<Form>& description,
               const std::vector<FieldMember<Form, Field>>& fields)
{
    BuildForm(form, description);
    CheckFieldMembers(form, fields);
}

inline QString ToQString(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace forms
