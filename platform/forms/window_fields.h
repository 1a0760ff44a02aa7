#pragma once
// The Qt edit field's text as the field views read and write it.

#include <QLineEdit>
#include <string>

#include "code_page.h"
#include "platform/layout/window_fields.h"

namespace forms {

template <>
struct EditText<QLineEdit> {
    static std::string Read(const QLineEdit& edit, TextEncoding encoding)
    {
        return encoding == TextEncoding::Utf8 ? edit.text().toStdString() : ToCodePage1252(edit.text());
    }
    static void Write(QLineEdit& edit, const std::string& text, TextEncoding encoding)
    {
        edit.setText(encoding == TextEncoding::Utf8 ? QString::fromStdString(text) : FromCodePage1252(text));
    }
};

}  // namespace forms
