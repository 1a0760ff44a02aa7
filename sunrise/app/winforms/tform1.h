#pragma once
// The sunrise/sunset window on Win32: seven input fields, "Calculate", two header lines and
// the table, one row per day, and the day-and-night picture in a second window. Its
// controls, layout and click are the shared ones.

#include "platform/winforms/kit.h"
#include "sunrise/app/form1_window.h"

extern template class almanor::Form1Window<winforms::Kit>;
using TForm1 = almanor::Form1Window<winforms::Kit>;
