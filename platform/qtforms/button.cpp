/*
 * Makes Enter and Return click a focused push button, leaving other keys to Qt.
 */
#include "button.h"

#include <QKeyEvent>

namespace qtforms {

Button::Button(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // A held key clicks once, and the keypad's own modifier is ignored.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace qtforms
