#pragma once
// The Win32 edit field's text as the field views read and write it.

#include <string>

#include "controls.h"
#include "platform/layout/window_fields.h"
#include "text.h"

namespace forms {

template <>
struct EditText<winforms::Edit> {
    static std::string Read(const winforms::Edit& edit, TextEncoding encoding)
    {
        const std::wstring text = edit.Text();
        return encoding == TextEncoding::Utf8 ? winforms::Utf8FromWide(text) : winforms::CodePage1252FromWide(text);
    }
    static void Write(winforms::Edit& edit, const std::string& text, TextEncoding encoding)
    {
        edit.SetText(encoding == TextEncoding::Utf8 ? winforms::WideFromUtf8(text)
                                                    : winforms::WideFromCodePage1252(text));
    }
};

}  // namespace forms
