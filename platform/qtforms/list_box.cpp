/*
 * Keeps a list of text rows and offers copying and window commands on it by key and by context
 * menu. AddCommand fills commands_, which keyPressEvent searches by key and contextMenuEvent turns
 * into menu entries, so both ways run the same callback. Copying by either way ends in CopyRows,
 * which takes its text from Lines. Gaining focus only schedules AnnounceCurrentRow, which checks
 * the state afresh when it runs.
 */
#include "list_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>

#include "platform/runtime/errors.h"

namespace qtforms {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A height of 0 or less keeps the style's own height; the width is the base class's either
        // way.
        if (height_ > 0)
            size.setHeight(height_);
        return size;
    }

private:
    int height_;
};

}  // namespace

ListBox::ListBox(int itemHeight, QWidget* parent) : QListWidget(parent)
{
    // A view does not take ownership of its delegate, so the list is made its parent to have it
    // freed.
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    setUniformItemSizes(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListBox::AppendLine(const layout::ListLine& line)
{
    const int before = count();
    auto* item = new QListWidgetItem(QString::fromStdString(line.text));
    if (!line.spoken.empty())
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(line.spoken));
    addItem(item);
    // The row count is the only sign of a refused row: with 4 rows before, anything but 5 now
    // raises the error.
    if (count() != before + 1)
        throw runtime::EOutOfResources(std::string(runtime::kListInsertFailed));
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Coming in, the list makes its first row current without a word, and a listener would
    // first hear row 2: the current row is read as the focus.
    QListWidget::focusInEvent(event);
    // After the list's own focus event, which Qt sends once this returns.
    QTimer::singleShot(0, this, &ListBox::AnnounceCurrentRow);
}

void ListBox::AnnounceCurrentRow()
{
    // Focus may have moved on or the list been cleared since the timer was set; an empty list has
    // no current row to announce.
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const bool ctrlInsert = event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier;
    if (event->matches(QKeySequence::Copy) || ctrlInsert) {
        CopyRows();
        event->accept();
        return;
    }
    const QKeySequence pressed(event->keyCombination());
    // Copy was tested first, so a command with the same key is reachable only through the menu.
    // Among commands sharing a key, the first one added wins, and it takes precedence over the
    // list's own handling of that key.
    for (const Command& command : commands_) {
        if (command.key == pressed) {
            event->accept();
            command.run();
            return;
        }
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::AddCommand(const layout::ListCommand& command, std::function<void()> run)
{
    commands_.push_back({QString::fromStdString(command.text), QKeySequence(QString::fromStdString(command.KeyText())),
                         std::move(run)});
}

void ListBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    std::vector<QAction*> actions;
    for (const Command& command : commands_) {
        actions.push_back(menu.addAction(command.text));
        actions.back()->setShortcut(command.key);
    }
    // Once the menu has gone, so that the listener hears it from the list again.
    QAction* chosen = menu.exec(event->globalPos());
    // A menu dismissed without a choice gives null, which matches neither Copy nor a command.
    if (chosen == copy)
        CopyRows();
    // actions was filled in the order of commands_, so the same index means the same command in
    // both.
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (chosen == actions[i])
            commands_[i].run();
}

void ListBox::CopyRows()
{
    const int rows = count();
    // Rows "a" and "b" give "a\nb\n": the last row ends in a line break too.
    if (rows > 0)
        QGuiApplication::clipboard()->setText(Lines().join(u'\n') + u'\n');
    if (OnCopied)
        OnCopied(static_cast<std::size_t>(rows));
}

QStringList ListBox::Lines() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i)
        lines << item(i)->text();
    return lines;
}

}  // namespace qtforms
