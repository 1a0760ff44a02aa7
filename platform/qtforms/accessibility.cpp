/*
 * Gives Qt accessible interfaces for the form layer's widgets and has messages spoken through a
 * hidden-then-shown child widget. Qt asks the installed factory about an object by class name,
 * starting at its own class and going up through its bases; a null answer lets the search go on.
 * Marking a window sets a property that the factory reads, while an announcement finds or creates
 * the window's announcer, whose own interface also comes from the factory.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>

#include "edit.h"

namespace qtforms {

namespace {

constexpr const char* kMainWindowProperty = "formsMainWindow";

// An edit field's text, caret and selection as assistive technology reads them. The whole
// text is one run of attributes: the field has one font and one colour.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

    // Each base interface sits at its own address inside the object, so the cast has to name the
    // base before the pointer becomes void*; returning plain `this` would hand out the wrong
    // address.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the value is the field's text; the name, description and other texts stay with the
        // base class.
        if (t == QAccessible::Value)
            return Field()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            Field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Field()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        if (Field()->hasSelectedText())
            s.selected = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, numbered 0. For another index, or with nothing
        // selected, both offsets stay 0.
        if (selectionIndex != 0 || !Field()->hasSelectedText())
            return;
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // Callers give an end offset, but QLineEdit takes a length: 2 to 5 becomes start 2, length
        // 3.
        if (selectionIndex == 0)
            Field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Field()->text();
        // Out-of-range offsets are cut to the text, and the end is never below the start, so a
        // reversed range gives an empty string. For "abc", 1 to 9 becomes 1 to 3 and gives "bc".
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Measured from the caret, whose place Qt knows with the field's scrolling applied.
        const QLineEdit* field = Field();
        const QString all = field->text();
        offset = std::clamp(offset, 0, static_cast<int>(all.size()));
        const QFontMetrics metrics(field->font());
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = caret.center().x();
        // The distance from the caret is the difference of two text widths, both measured from the
        // start of the text. With the caret at position 3 and x 40, and characters 7 pixels wide,
        // offset 5 lies at 40 + 35 - 21 = 54.
        const int x = caretX + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(field->cursorPosition()));
        // The position after the last character has no glyph to measure, so it gets a width of one
        // pixel.
        const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : 1;
        const QRect local(x, caret.top(), width, caret.height());
        // The rectangle so far is in the field's coordinates; assistive technology expects screen
        // coordinates.
        return QRect(field->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    // A line edit scrolls to keep its caret in view, so the caret is moved to the end of the
    // substring.
    void scrollToSubstring(int, int endIndex) override { Field()->setCursorPosition(endIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int length = characterCount();
        // An offset equal to the length is accepted, because the caret can stand after the last
        // character. Offsets outside that range report -1 for both ends.
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        // No attributes are listed, but the run's bounds are set to the whole text, so a reader
        // still learns how far it extends.
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Inserting over a selection replaces it, so deletion and insertion use this path too: an
    // empty text only removes the range, and an empty range only places the caret before the
    // insertion.
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QLineEdit* field = Field();
        field->setSelection(startOffset, endOffset - startOffset);
        field->insert(text);
    }

private:
    // The cast is unchecked. It holds because the factory creates this interface only for Edit and
    // classes derived from it.
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
};

// A control of no size that exists only to be announced: shown anew with a message as its
// name, it is a notification that a screen reader speaks at once. Nothing is drawn.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("formsAnnouncer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }

    void Say(const QString& message)
    {
        // The name is set first, so that it is in place when the widget appears. Showing a widget
        // that is already visible does nothing, hence the hide before each show.
        setAccessibleName(message);
        hide();
        show();
    }
};

QAccessibleInterface* FormsFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A class derived from Edit also ends up here, once Qt's search reaches Edit's name among its
    // bases.
    if (className == QLatin1String(Edit::staticMetaObject.className()))
        return new EditAccessible(widget);
    // Answers at the first step, for the object's own class name, before the search reaches Qt's
    // plain QWidget interface.
    if (widget->isWindow() && widget->property(kMainWindowProperty).toBool() &&
        className == QLatin1String(object->metaObject()->className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Announcer declares no Q_OBJECT, so its meta-object carries the name "QWidget"; the dynamic
    // cast tells it from ordinary widgets.
    if (dynamic_cast<Announcer*>(widget) && className == QLatin1String("QWidget"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(FormsFactory);
}

void MarkAsMainWindow(QWidget& form)
{
    // Must be set before the window's interface is first asked for, since Qt keeps the interface
    // it has created for an object.
    form.setProperty(kMainWindowProperty, true);
}

void Announce(const QString& message, QWidget* window)
{
    QWidget* focused = QApplication::focusWidget();
    if (!window && focused)
        window = focused->window();
    // Without a given window or a focused control there is nowhere to put the notification, and an
    // empty message has nothing to speak.
    if (!window || message.isEmpty())
        return;
    // By name: Announcer has no meta-object of its own, which findChild<Announcer*> needs.
    auto* announcer = dynamic_cast<Announcer*>(
        window->findChild<QWidget*>(QStringLiteral("formsAnnouncer"), Qt::FindDirectChildrenOnly));
    // One announcer serves all later messages in the same window, which owns it as its parent.
    if (!announcer)
        announcer = new Announcer(window);
    announcer->Say(message);
}

}  // namespace qtforms
