#pragma once
// An edit field that turns letters into capitals as the user types them. Text that the
// program writes is kept as written ("too long!"), so this works on typing, not on setText.
// A typed key is inserted already in capitals, so the edit's undo history stays whole.

#include "edit.h"

namespace qtforms {

class UpperCaseEdit : public Edit {
    Q_OBJECT
public:
    explicit UpperCaseEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CapitaliseEdited(const QString& text);
};

}  // namespace qtforms
