#pragma once
// A program's picture on Qt Widgets: a second window with the picture's words (selectable,
// and what a screen reader reads first) above the picture, drawn from its shapes with Qt's
// painter in the colours of the theme. Escape closes it. While it is open it is made again
// at each new minute, so what depends on the time now stays current; hidden, it keeps no
// timer. Every picture of a program (the day-and-night chart, the great-circle map) is shown
// by one of these.

#include <QDialog>
#include <functional>

#include "platform/layout/picture.h"

class QPlainTextEdit;
class QTimer;

namespace qtforms {

class PictureView;

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    PictureWindow(const layout::PictureNames& names, QWidget* parent = nullptr);
    // `picture` and its words in place of what the window showed before.
    void SetPicture(const layout::Picture& picture);
    // The same, and the window brought up with the focus on the words.
    void Show(const layout::Picture& picture);
    QString Words() const;
    // What the window is made again from each minute while it is open.
    void SetSource(std::function<layout::Picture()> source);
    // Made again from the source now, the words' caret and selection kept: what each new
    // minute does.
    void Refresh();
    QTimer* MinuteTimer() const { return minute_; }
    QWidget* View() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void WaitForNextMinute();

    QPlainTextEdit* words_;
    PictureView* view_;
    QTimer* minute_;
    std::function<layout::Picture()> source_;
};

}  // namespace qtforms
