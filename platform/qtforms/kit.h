#pragma once
// The Qt Widgets toolkit as the window descriptions see it: its control types, how it
// creates a window's controls from their rows, and how an edit field's text crosses to the
// cores.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "list_box.h"
#include "platform/layout/form_layout.h"
#include "platform/layout/window_fields.h"

namespace qtforms {

struct Kit {
    using Window = QWidget;
    using Control = QWidget;
    using Label = QLabel;
    using Edit = QLineEdit;
    using Button = QPushButton;
    using ListBox = qtforms::ListBox;

    // Creates the controls as children of `form`, named as described, and sets the form's
    // caption, font, colour, position and size; gives back each control by its name. The
    // described size is the outer one, frame included: the client area is fitted to it
    // whenever the window system reports a new frame (it decorates a window only after it is
    // shown), and left alone otherwise.
    static std::map<std::string, QWidget*> BuildControls(QWidget& form, const layout::WindowLayout& window,
                                                         const std::vector<layout::ControlLayout>& controls);
};

inline QString ToQString(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace qtforms

template <>
struct layout::EditText<QLineEdit> {
    static std::string Read(const QLineEdit& edit) { return edit.text().toStdString(); }
    static void Write(QLineEdit& edit, const std::string& text) { edit.setText(QString::fromStdString(text)); }
};
