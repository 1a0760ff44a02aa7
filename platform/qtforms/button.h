#pragma once
// A push button that Enter or Return presses when it has the focus, as on the desktops the
// programs come from; Space presses it as well. It is never the window's default button, so
// Enter in an edit field presses nothing.

#include <QPushButton>

namespace qtforms {

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qtforms
