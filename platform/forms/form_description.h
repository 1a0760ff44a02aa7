#pragma once
// A window described as data, the way a form designer stores it: the window's caption,
// outer geometry and font, then every control with its name, kind, geometry, text, font,
// tab order and flags. BuildForm creates the controls from it.

#include <QString>
#include <QWidget>
#include <vector>

#include "fonts.h"

namespace forms {

enum class ControlKind { Label, Edit, Button, ListBox };

// Palette roles standing in for the platform's system colours.
enum class SystemColour {
    Inherit,
    BtnFace,  // face colour of buttons and dialogs: the Button role
    InfoBk,   // pale background of tooltips: the ToolTipBase role
};

struct ControlLayout {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    int tabOrder;  // -1: not in the tab order (labels)
    QString text;
    FontStyle font{};
    bool visible = true;
    bool upperCase = false;    // edit fields: typed letters become capitals
    bool wordWrap = false;     // labels: wrap within the width, height follows the text
    SystemColour colour = SystemColour::Inherit;
    int itemHeight = 0;        // list boxes: pixels per row
    QString accessibleName{};         // what a screen reader announces
    QString accessibleDescription{};  // and what it adds when asked for more
};

struct FormLayout {
    const char* name;
    QString caption;
    int left, top, width, height;  // outer size, frame included
    FontStyle font{};
    std::vector<ControlLayout> controls;
};

// Creates the controls as children of `form`, named as described, and sets the form's
// caption, font, colour, position and size. The described size is the outer one, frame
// included: the client area is fitted to it whenever the window system reports a new frame
// (it decorates a window only after it is shown), and left alone otherwise.
void BuildForm(QWidget& form, const FormLayout& layout);

// The control of that name and kind among the form's own controls.
template <class Control>
Control* FindControl(const QWidget& form, const char* name)
{
    auto* control = form.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(control);
    return control;
}

}  // namespace forms
