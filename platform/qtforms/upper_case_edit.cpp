#include "upper_case_edit.h"

#include <QKeyEvent>

namespace qtforms {

namespace {

QString Capitals(const QString& text)
{
    // Character by character, so the length and the cursor position stay the same.
    QString upper = text;
    for (QChar& ch : upper)
        ch = ch.toUpper();
    return upper;
}

}  // namespace

UpperCaseEdit::UpperCaseEdit(QWidget* parent) : Edit(parent)
{
    // Text that arrives other than by a key (pasted, dropped, from an input method).
    connect(this, &QLineEdit::textEdited, this, &UpperCaseEdit::CapitaliseEdited);
}

void UpperCaseEdit::keyPressEvent(QKeyEvent* event)
{
    const QString upper = Capitals(event->text());
    if (upper == event->text()) {
        Edit::keyPressEvent(event);
        return;
    }
    QKeyEvent capital(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), upper, event->isAutoRepeat(),
                      static_cast<quint16>(event->count()));
    Edit::keyPressEvent(&capital);
    event->setAccepted(capital.isAccepted());
}

void UpperCaseEdit::CapitaliseEdited(const QString& text)
{
    const QString upper = Capitals(text);
    if (upper == text)
        return;
    const int cursor = cursorPosition();
    setText(upper);
    setCursorPosition(cursor);
}

}  // namespace qtforms
