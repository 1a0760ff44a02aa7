#pragma once
// The sunrise/sunset window on Win32: seven input fields, "Calculate", two header lines and
// the table, one row per day. Its controls and layout are the shared description's.

#include "platform/winforms/kit.h"
#include "sunrise/app/form1_calculate.h"

class TForm1 : public winforms::Form, public almanor::Form1Controls<winforms::Kit> {
public:
    TForm1();

    void Button2Click();

private:
    almanor::Form1FieldControls<winforms::Kit> fields_;
};
