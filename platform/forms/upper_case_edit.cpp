#include "upper_case_edit.h"

namespace forms {

UpperCaseEdit::UpperCaseEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &UpperCaseEdit::CapitaliseTyped);
}

void UpperCaseEdit::CapitaliseTyped(const QString& text)
{
    // Character by character, so the length and the cursor position stay the same.
    QString upper = text;
    for (QChar& ch : upper)
        ch = ch.toUpper();
    if (upper == text)
        return;
    const int cursor = cursorPosition();
    setText(upper);
    setCursorPosition(cursor);
}

}  // namespace forms
