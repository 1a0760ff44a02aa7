#include "edit.h"

#include <QAccessible>
#include <QTimer>

namespace qtforms {

namespace {

// Holds back the accessibility events of a moment; they are reported afterwards.
class HeldAccessibilityEvents {
public:
    HeldAccessibilityEvents() : previous_(QAccessible::installUpdateHandler(&Hold)) {}
    ~HeldAccessibilityEvents() { QAccessible::installUpdateHandler(previous_); }
    HeldAccessibilityEvents(const HeldAccessibilityEvents&) = delete;
    HeldAccessibilityEvents& operator=(const HeldAccessibilityEvents&) = delete;

private:
    static void Hold(QAccessibleEvent*) {}
    QAccessible::UpdateHandler previous_;
};

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {}

void Edit::focusInEvent(QFocusEvent* event)
{
    {
        HeldAccessibilityEvents held;
        QLineEdit::focusInEvent(event);
    }
    QTimer::singleShot(0, this, &Edit::ReportSelection);
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    // The selection cleared on the way out is not reported: a screen reader would say "text
    // unselected" about the field the user has already left. Its state stays queryable.
    HeldAccessibilityEvents held;
    QLineEdit::focusOutEvent(event);
}

void Edit::ReportSelection()
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? start + static_cast<int>(selectedText().size()) : start;
    QAccessibleTextSelectionEvent selection(this, start, end);
    selection.setCursorPosition(cursorPosition());
    QAccessible::updateAccessibility(&selection);
}

}  // namespace qtforms
