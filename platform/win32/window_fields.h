#pragma once
// A window's edit fields as the field view of its program's core: each field read and
// written through the text of the edit control its member holds.

#include <string>
#include <vector>

#include "controls.h"
#include "platform/layout/field_view.h"
#include "platform/layout/form_layout.h"
#include "text.h"

namespace winforms {

// How a program's texts cross between the window and its core.
enum class TextEncoding {
    Utf8,          // as typed: error messages carry the field's whole text
    CodePage1252,  // single bytes: each character counts by its code 0..255
};

template <class FormClass, class Field, class View>
class WindowFields : public View {
public:
    WindowFields(const FormClass& form, const std::vector<forms::FieldMember<FormClass, Field>>& members,
                 TextEncoding encoding)
        : form_(form), members_(members), encoding_(encoding)
    {
    }

    std::string Text(Field field) const override
    {
        const std::wstring text = Control(field)->Text();
        return encoding_ == TextEncoding::Utf8 ? Utf8FromWide(text) : CodePage1252FromWide(text);
    }

    void SetText(Field field, const std::string& text) override
    {
        Control(field)->SetText(encoding_ == TextEncoding::Utf8 ? WideFromUtf8(text) : WideFromCodePage1252(text));
    }

protected:
    const FormClass& form() const { return form_; }

private:
    Edit* Control(Field field) const { return forms::FieldControl(form_, members_, field); }

    const FormClass& form_;
    const std::vector<forms::FieldMember<FormClass, Field>>& members_;
    TextEncoding encoding_;
};

}  // namespace winforms
