#pragma once
// A window's edit fields as the field view of its program's core: each field read and
// written through the text of the edit control its member holds. A toolkit says how its
// edit control's text crosses in each encoding by specialising EditText for it.

#include <string>
#include <vector>

#include "field_view.h"
#include "form_layout.h"

namespace forms {

// How a program's texts cross between the window and its core.
enum class TextEncoding {
    Utf8,          // as typed: error messages carry the field's whole text
    CodePage1252,  // single bytes: each character counts by its code 0..255
};

// static std::string Read(const Control&, TextEncoding);
// static void Write(Control&, const std::string&, TextEncoding);
template <class Control>
struct EditText;

template <class Form, class Field, class View>
class WindowFields : public View {
public:
    using Control = typename Form::EditControl;

    WindowFields(const Form& form, const std::vector<FieldMember<Form, Field>>& members, TextEncoding encoding)
        : form_(form), members_(members), encoding_(encoding)
    {
    }

    std::string Text(Field field) const override { return EditText<Control>::Read(*ControlOf(field), encoding_); }

    void SetText(Field field, const std::string& text) override
    {
        EditText<Control>::Write(*ControlOf(field), text, encoding_);
    }

protected:
    const Form& form() const { return form_; }

private:
    Control* ControlOf(Field field) const { return FieldControl(form_, members_, field); }

    const Form& form_;
    const std::vector<FieldMember<Form, Field>>& members_;
    TextEncoding encoding_;
};

}  // namespace forms
