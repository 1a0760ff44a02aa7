#pragma once
// A window's edit fields as the field view of its program's core: each field read and
// written through the text of the edit control its member holds.

#include <QLineEdit>
#include <string>
#include <vector>

#include "code_page.h"
#include "platform/layout/field_view.h"
#include "platform/layout/form_layout.h"

namespace forms {

// How a program's texts cross between the window and its core.
enum class TextEncoding {
    Utf8,          // as typed: error messages carry the field's whole text
    CodePage1252,  // single bytes: each character counts by its code 0..255
};

template <class Form, class Field, class View>
class WindowFields : public View {
public:
    WindowFields(const Form& form, const std::vector<FieldMember<Form, Field>>& members, TextEncoding encoding)
        : form_(form), members_(members), encoding_(encoding)
    {
    }

    std::string Text(Field field) const override
    {
        const QString text = Control(field)->text();
        return encoding_ == TextEncoding::Utf8 ? text.toStdString() : ToCodePage1252(text);
    }

    void SetText(Field field, const std::string& text) override
    {
        Control(field)->setText(encoding_ == TextEncoding::Utf8 ? QString::fromStdString(text)
                                                                : FromCodePage1252(text));
    }

protected:
    const Form& form() const { return form_; }

private:
    QLineEdit* Control(Field field) const { return FieldControl(form_, members_, field); }

    const Form& form_;
    const std::vector<FieldMember<Form, Field>>& members_;
    TextEncoding encoding_;
};

}  // namespace forms
