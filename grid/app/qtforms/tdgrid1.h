#pragma once
// The grid-to-grid window on Qt Widgets: two locator fields, "Calculate", the bearing and
// distance fields, and four hidden fields that carry the coordinates as text; "Map" opens
// the great-circle map of the latest result. Its controls and layout are the shared
// description's.

#include <QPointer>
#include <QWidget>
#include <optional>

#include "grid/app/dgrid1_calculate.h"
#include "grid/core/great_circle_map.h"
#include "platform/qtforms/kit.h"
#include "platform/qtforms/picture_window.h"

class TDGrid1 : public QWidget, public loxbear::DGrid1Controls<qtforms::Kit> {
    Q_OBJECT
public:
    explicit TDGrid1(QWidget* parent = nullptr);

    // The map of the latest result, in the picture window (opened or brought up).
    void ShowMap();
    qtforms::PictureWindow* MapWindow() const { return map_; }

public slots:
    void Button1Click();

private:
    loxbear::DGrid1FieldControls<qtforms::Kit> fields_;
    grid::ResultSpeech speech_;
    std::optional<grid::MapRequest> latest_;
    QPointer<qtforms::PictureWindow> map_;
};
