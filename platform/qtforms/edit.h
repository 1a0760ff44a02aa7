#pragma once
// The single-line edit field of the windows: a QLineEdit that assistive technology reads
// through the form layer's own accessible interface (accessibility.h), so a screen reader
// gets its whole text, caret, selection and attribute runs.
//
// Entering a field with Tab selects its text, and leaving it clears the selection. Qt
// reports both selection changes before the change of focus, so a screen reader would read
// the value as a selection of the field it is leaving, then again with the new field: the
// changes made while the focus moves are reported once the focus has moved.

#include <QLineEdit>

namespace qtforms {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReportSelection();
};

}  // namespace qtforms
