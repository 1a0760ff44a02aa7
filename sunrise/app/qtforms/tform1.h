#pragma once
// The sunrise/sunset window on Qt Widgets: seven input fields, "Calculate", two header lines
// and the table, one row per day. Its controls and layout are the shared description's.

#include <QPointer>
#include <QWidget>

#include "platform/qtforms/kit.h"
#include "sunrise/app/form1_calculate.h"
#include "platform/qtforms/picture_window.h"

class TForm1 : public QWidget, public almanor::Form1Controls<qtforms::Kit> {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The picture and words of the latest table, in the second window (opened or brought up).
    void ShowDayAndNight();
    qtforms::PictureWindow* DayAndNightWindow() const { return dayAndNight_; }

public slots:
    void Button2Click();

private:
    almanor::Form1FieldControls<qtforms::Kit> fields_;
    QPointer<qtforms::PictureWindow> dayAndNight_;
};
