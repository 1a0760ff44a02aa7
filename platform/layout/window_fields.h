#pragma once
// A window's edit fields as the field view of its program's core: each field read and
// written through the text of its edit control, in the encoding the program chose. A toolkit
// says only how its edit control's text crosses as UTF-8, by specialising EditText for it.

#include <string>

#include "build_form.h"
#include "code_page_1252.h"
#include "field_view.h"

namespace layout {

// How a program's texts cross between the window and its core.
enum class TextEncoding {
    Utf8,          // as typed: error messages carry the field's whole text
    CodePage1252,  // single bytes: each character counts by its code 0..255
};

// static std::string Read(const Control&);           UTF-8
// static void Write(Control&, const std::string&);   UTF-8
template <class Control>
struct EditText;

template <class Kit, class Field, class View>
class WindowFields : public View {
public:
    using Edit = typename Kit::Edit;

    WindowFields(const FieldControls<Kit, Field>& controls, TextEncoding encoding)
        : controls_(controls), encoding_(encoding)
    {
    }

    std::string Text(Field field) const override
    {
        const std::string typed = EditText<Edit>::Read(controls_[field]);
        return encoding_ == TextEncoding::Utf8 ? typed : CodePage1252FromUtf8(typed);
    }

    void SetText(Field field, const std::string& text) override
    {
        EditText<Edit>::Write(controls_[field], encoding_ == TextEncoding::Utf8 ? text : Utf8FromCodePage1252(text));
    }

private:
    const FieldControls<Kit, Field>& controls_;
    TextEncoding encoding_;
};

}  // namespace layout
