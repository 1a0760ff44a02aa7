#pragma once
// The grid-to-grid window on Qt Widgets: two locator fields, "Calculate", the bearing and
// distance fields, and four hidden fields that carry the coordinates as text. Its controls
// and layout are the shared description's.

#include <QWidget>

#include "grid/app/dgrid1_calculate.h"
#include "platform/qtforms/kit.h"

class TDGrid1 : public QWidget, public loxbear::DGrid1Controls<qtforms::Kit> {
    Q_OBJECT
public:
    explicit TDGrid1(QWidget* parent = nullptr);

public slots:
    void Button1Click();

private:
    loxbear::DGrid1FieldControls<qtforms::Kit> fields_;
    grid::ResultSpeech speech_;
};
