#pragma once
// A window described as data, the way a form designer stores it: the window's caption,
// outer geometry and font, then every control with its name, kind, geometry, text, font,
// tab order and flags. Each row binds the control to the member of the window's controls
// that holds it, named after that member, and an edit field that a program's "Calculate"
// reads or writes also names the core's field it is. Nothing here depends on a toolkit: a
// window's controls are declared over a toolkit's kit of control types (`Controls::Kit`).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace layout {

enum class ControlKind { Label, Edit, Button, ListBox };

// The platform's system colours that the windows use.
enum class SystemColour {
    Inherit,
    BtnFace,  // face colour of buttons and dialogs
    InfoBk,   // pale background of tooltips
};

// The kind of text an edit field takes, so that a phone's on-screen keyboard fits it.
enum class InputKind {
    Text,
    SignedNumber,  // digits, the decimal separator and a minus sign (a coordinate)
    Digits,        // digits only (a month, a day, a year)
};

struct FontStyle {
    int pixelHeight = 11;
    bool bold = false;
};

struct ControlLayout {
    std::string name;  // the member's name, filled in by the row
    ControlKind kind;
    int left, top, width, height;
    int tabOrder;  // -1: not in the tab order (labels)
    std::string text;  // UTF-8
    FontStyle font{};
    bool visible = true;
    bool upperCase = false;    // edit fields: typed letters become capitals (a code, not words)
    InputKind input = InputKind::Text;  // edit fields: what is typed in them
    bool result = false;       // edit fields: only "Calculate" writes them; shown as a result where
                               // the layout is the phone's
    bool readOnly = false;     // edit fields: reached by Tab and read, never typed into
    char accessKey = 0;        // buttons: the letter that presses it with Alt (shown underlined)
    bool needsLocation = false;  // buttons: an action from where the device is; only a kit that
                                 // can ask the device (the browser) creates it
    bool wordWrap = false;     // labels: wrap within the width, height follows the text
    SystemColour colour = SystemColour::Inherit;
    int itemHeight = 0;        // list boxes: pixels per row
    std::string accessibleName{};         // what a screen reader announces
    std::string accessibleDescription{};  // and what it adds when asked for more
    std::vector<std::string> columnHeads{};  // list boxes: a short head for each cell of a row
};

struct WindowLayout {
    std::string name;
    std::string caption;
    int left, top, width, height;  // outer size, frame included
    FontStyle font{};
    // On a phone's narrow screen the controls go in these lines, top to bottom, each line's
    // controls side by side, by what they mean rather than in the tab order; reading and Tab
    // follow the lines there. Controls named in no line stay where the tab order puts them.
    std::vector<std::vector<std::string>> phoneLines{};
};

// A button's text as the desktop toolkits write a key letter: "&" before the first letter
// that is its access key ("&Today"), any "&" of its own doubled.
inline std::string TextWithAccessKey(const ControlLayout& control)
{
    std::string text;
    bool marked = control.accessKey == 0;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const char c : control.text) {
        if (c == '&')
            text += '&';
        else if (!marked && upper(c) == upper(control.accessKey)) {
            text += '&';
            marked = true;
        }
        text += c;
    }
    return text;
}

// The error raised while a window is created from a description that does not fit its
// controls: a control of the wrong kind for its member, two controls of one name, a field of
// the core with no edit control or with two.
class FormDescriptionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One control, the member of `Controls` that holds it once created, and the core's field it
// is, if any.
template <class Controls, class Field>
struct ControlRow {
    using Control = typename Controls::Kit::Control;
    ControlLayout layout;
    std::function<void(Controls&, Control*)> bind;    // fills the member with the created control
    std::function<Control*(const Controls&)> member;  // what the member holds
    std::optional<Field> field{};
};

template <class Controls, class Field>
struct FormDescription {
    WindowLayout window;
    std::vector<ControlRow<Controls, Field>> controls;
};

// The rows of one window's description: its controls struct and its core's fields.
template <class ControlsType, class FieldType>
struct Rows {
    using Controls = ControlsType;
    using Field = FieldType;
    using Kit = typename Controls::Kit;
    using Row = ControlRow<Controls, Field>;

    // A row for `member`, named `name`: the created control must be of the member's type.
    template <class Member>
    static Row Bind(Member* Controls::*member, const char* name, ControlLayout layout)
    {
        layout.name = name;
        std::string named = name;
        return {std::move(layout),
                [member, named](Controls& controls, typename Kit::Control* created) {
                    auto* control = dynamic_cast<Member*>(created);
                    if (!control)
                        throw FormDescriptionError("control " + named + " is not of its member's kind");
                    controls.*member = control;
                },
                [member](const Controls& controls) -> typename Kit::Control* { return controls.*member; }};
    }

    // The same for an edit field that is the core's `field`.
    static Row Bind(typename Kit::Edit* Controls::*member, const char* name, ControlLayout layout, Field field)
    {
        Row row = Bind<typename Kit::Edit>(member, name, std::move(layout));
        row.field = field;
        return row;
    }
};

}  // namespace layout

// A row of `R` (a layout::Rows) for the member `member`, named after it; the name is written
// once. LAYOUT_FIELD does the same for an edit field that is the core's field of that name.
#define LAYOUT_CONTROL(R, member, ...) R::Bind(&R::Controls::member, #member, __VA_ARGS__)
#define LAYOUT_FIELD(R, member, ...) R::Bind(&R::Controls::member, #member, __VA_ARGS__, R::Field::member)
