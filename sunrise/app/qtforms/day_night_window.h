#pragma once
// The day-and-night picture on Qt Widgets: a second window with the run's common hours in
// words (selectable, and what a screen reader reads first) above the picture, drawn from the
// chart's shapes with Qt's painter in the colours of the theme. Escape closes it.

#include <QDialog>

#include "sunrise/core/day_night_chart.h"

class QPlainTextEdit;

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

private:
    QPlainTextEdit* words_;
    DayNightView* view_;
};

}  // namespace almanor
