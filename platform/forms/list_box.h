#pragma once
// An unsorted list of text lines with a fixed row height: cleared, and appended at the end.

#include <QListWidget>
#include <string>

namespace forms {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(int itemHeight, QWidget* parent = nullptr);
    // Appends one line at the end; a list that refuses it raises EOutOfResources
    // "Unable to insert a line".
    void AppendLine(const std::string& line);
    QStringList Lines() const;
};

}  // namespace forms
