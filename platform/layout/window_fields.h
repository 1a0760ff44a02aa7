#pragma once
// A window's edit fields as the field view of its program's core: each field read and
// written through the text of its edit control. A toolkit says how its edit control's text
// crosses in each encoding by specialising EditText for it.

#include <string>

#include "build_form.h"
#include "field_view.h"

namespace layout {

// How a program's texts cross between the window and its core.
enum class TextEncoding {
    Utf8,          // as typed: error messages carry the field's whole text
    CodePage1252,  // single bytes: each character counts by its code 0..255
};

// static std::string Read(const Control&, TextEncoding);
// static void Write(Control&, const std::string&, TextEncoding);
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

    std::string Text(Field field) const override { return EditText<Edit>::Read(controls_[field], encoding_); }

    void SetText(Field field, const std::string& text) override
    {
        EditText<Edit>::Write(controls_[field], text, encoding_);
    }

private:
    const FieldControls<Kit, Field>& controls_;
    TextEncoding encoding_;
};

}  // namespace layout
