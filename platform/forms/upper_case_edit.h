#pragma once
// An edit field that turns letters into capitals as the user types them. Text that the
// program writes is kept as written ("too long!"), so this works on typing, not on setText.

#include <QLineEdit>

namespace forms {

class UpperCaseEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit UpperCaseEdit(QWidget* parent = nullptr);

private:
    void CapitaliseTyped(const QString& text);
};

}  // namespace forms
