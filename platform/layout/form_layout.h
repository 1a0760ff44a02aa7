#pragma once
// A window described as data, the way a form designer stores it: the window's caption,
// outer geometry and font, then every control with its name, kind, geometry, text, font,
// tab order and flags. Each row also binds the control to the form class's member of that
// name, so a name is written once, next to the member it fills. Nothing here depends on a
// toolkit: a form class names its toolkit's base control type as `ControlBase`.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace forms {

enum class ControlKind { Label, Edit, Button, ListBox };

// The platform's system colours that the windows use.
enum class SystemColour {
    Inherit,
    BtnFace,  // face colour of buttons and dialogs
    InfoBk,   // pale background of tooltips
};

struct FontStyle {
    int pixelHeight = 11;
    bool bold = false;
};

struct ControlLayout {
    std::string name;
    ControlKind kind;
    int left, top, width, height;
    int tabOrder;  // -1: not in the tab order (labels)
    std::string text;  // UTF-8
    FontStyle font{};
    bool visible = true;
    bool upperCase = false;    // edit fields: typed letters become capitals
    bool wordWrap = false;     // labels: wrap within the width, height follows the text
    SystemColour colour = SystemColour::Inherit;
    int itemHeight = 0;        // list boxes: pixels per row
    std::string accessibleName{};         // what a screen reader announces
    std::string accessibleDescription{};  // and what it adds when asked for more
};

struct WindowLayout {
    std::string name;
    std::string caption;
    int left, top, width, height;  // outer size, frame included
    FontStyle font{};
};

// The error raised while a window is created from a description that does not fit its form
// class: a control of the wrong kind for its member, a field with no control.
class FormDescriptionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One control and the member of `Form` that holds it once created.
template <class Form>
struct ControlRow {
    using Base = typename Form::ControlBase;
    ControlLayout layout;
    std::function<void(Form&, Base*)> bind;
};

// A row for `member`: the created control must be of the member's type.
template <class Form, class Control>
ControlRow<Form> Bind(Control* Form::*member, ControlLayout layout)
{
    std::string name = layout.name;
    return {std::move(layout), [member, name](Form& form, typename Form::ControlBase* created) {
                auto* control = dynamic_cast<Control*>(created);
                if (!control)
                    throw FormDescriptionError("control " + name + " is not of its member's kind");
                form.*member = control;
            }};
}

template <class Form>
struct FormDescription {
    WindowLayout window;
    std::vector<ControlRow<Form>> controls;
};

// Which member holds the edit field behind each field of a program's field view. A field
// whose member is left empty after the window is built fails at construction.
template <class Form, class Field>
struct FieldMember {
    Field field;
    typename Form::EditControl* Form::*member;
};

template <class Form, class Field>
typename Form::EditControl* FieldControl(const Form& form, const std::vector<FieldMember<Form, Field>>& members,
                                         Field field)
{
    for (const auto& entry : members) {
        if (entry.field == field) {
            if (auto* control = form.*(entry.member))
                return control;
            break;
        }
    }
    throw FormDescriptionError("a field of the window has no edit control");
}

// Checks, once the window is built, that every field resolves to a control.
template <class Form, class Field>
void CheckFieldMembers(const Form& form, const std::vector<FieldMember<Form, Field>>& members)
{
    for (const auto& entry : members)
        FieldControl(form, members, entry.field);
}

}  // namespace forms
