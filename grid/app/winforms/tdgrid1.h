#pragma once
// The grid-to-grid window on Win32: two locator fields, "Calculate", the bearing and
// distance fields, and four hidden fields that carry the coordinates as text. Its controls
// and layout are the shared description's.

#include "grid/app/dgrid1_calculate.h"
#include "platform/winforms/kit.h"

class TDGrid1 : public winforms::Form, public loxbear::DGrid1Controls<winforms::Kit> {
public:
    TDGrid1();

    void Button1Click();

private:
    loxbear::DGrid1FieldControls<winforms::Kit> fields_;
    grid::ResultSpeech speech_;
};
