#pragma once
// A window's edit fields as a "Calculate" sees them: read a field's text, write a field's
// text. The cores run their whole click over this view, so the order of reads and writes is
// theirs and is tested without any toolkit; a window only maps its controls onto it.

#include <string>

namespace layout {

// Texts are byte strings in the encoding the window chose for that program.
template <class Field>
class FieldView {
public:
    virtual ~FieldView() = default;
    virtual std::string Text(Field field) const = 0;
    virtual void SetText(Field field, const std::string& text) = 0;
};

}  // namespace layout
