#pragma once
// The day-and-night picture on Qt Widgets: a second window with the run's common hours in
// words (selectable, and what a screen reader reads first) above the picture, drawn from the
// chart's shapes with Qt's painter in the colours of the theme. Escape closes it. While it is
// open it is made again at each new minute, so the time now stays current; hidden, it keeps
// no timer.

#include <QDialog>
#include <functional>

#include "sunrise/core/day_night_chart.h"

class QPlainTextEdit;
class QTimer;

namespace almanor {

class DayNightView;

class DayNightWindow : public QDialog {
    Q_OBJECT
public:
    explicit DayNightWindow(QWidget* parent = nullptr);
    // `chart` and its words in place of what the window showed before.
    void SetChart(const sunrise::DayNightChart& chart);
    // The same, and the window brought up with the focus on the words.
    void Show(const sunrise::DayNightChart& chart);
    QString Words() const;
    // What the window is made again from each minute while it is open.
    void SetSource(std::function<sunrise::DayNightChart()> source);
    // Made again from the source now, the words' caret and selection kept: what each new
    // minute does.
    void Refresh();
    QTimer* MinuteTimer() const { return minute_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void WaitForNextMinute();

    QPlainTextEdit* words_;
    DayNightView* view_;
    QTimer* minute_;
    std::function<sunrise::DayNightChart()> source_;
};

}  // namespace almanor
