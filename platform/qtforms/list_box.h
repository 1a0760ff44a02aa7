#pragma once
// An unsorted list of text lines with a fixed row height: cleared, and appended at the end.
// Entering it, a screen reader hears the current row (the first one at first). Ctrl+C (or
// Ctrl+Insert, or Copy in its context menu) copies all its rows, one per line.

#include <QKeySequence>
#include <QListWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/layout/list_command.h"
#include "platform/layout/list_line.h"

namespace qtforms {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(int itemHeight, QWidget* parent = nullptr);
    // Appends one line at the end, with the words a screen reader says for it when they
    // differ from the line; a list that refuses it raises EOutOfResources "Unable to insert
    // a line".
    void AppendLine(const layout::ListLine& line);
    void Clear() { clear(); }
    // Rows appended in between are drawn once, at the end.
    void BeginUpdate() { setUpdatesEnabled(false); }
    void EndUpdate() { setUpdatesEnabled(true); }
    QStringList Lines() const;

    // Puts every row on the clipboard, one per line (an empty list leaves the clipboard as it
    // was), then tells OnCopied how many.
    void CopyRows();
    std::function<void(std::size_t rows)> OnCopied;

    // A command of the window's in the context menu after Copy, and its key.
    void AddCommand(const layout::ListCommand& command, std::function<void()> run);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void AnnounceCurrentRow();

    struct Command {
        QString text;
        QKeySequence key;
        std::function<void()> run;
    };
    std::vector<Command> commands_;
};

}  // namespace qtforms
