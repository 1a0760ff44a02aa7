/*
 * Puts text lines into a Qt list widget in call order, with a delegate overriding the row height
 * and a count check after each append.
 */
#include "list_box.h"

#include <QStyledItemDelegate>

#include "platform/runtime/errors.h"

namespace forms {

namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Zero or less keeps the height the base delegate worked out; the width is left as it was
        // in either case.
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
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    // Lets the view measure one row and reuse its size, which suits a delegate that gives its rows
    // one height.
    setUniformItemSizes(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListBox::AppendLine(const std::string& line)
{
    const int before = count();
    addItem(QString::fromStdString(line));
    // addItem reports nothing back, so growth by exactly one, say from 4 to 5, is the evidence
    // that the line went in.
    if (count() != before + 1)
        throw runtime::EOutOfResources(std::string(runtime::kListInsertFailed));
}

QStringList ListBox::Lines() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i)
        lines << item(i)->text();
    return lines;
}

}  // namespace forms
