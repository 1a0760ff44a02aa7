#pragma once
// The sunrise/sunset window in the browser: seven input fields, "Calculate", two header
// lines and the table, one row per day, and the day-and-night picture in a box of its own.
// Its controls, layout and click are the shared ones.

#include "platform/webforms/kit.h"
#include "sunrise/app/form1_window.h"

extern template class almanor::Form1Window<webforms::Kit>;
using TForm1 = almanor::Form1Window<webforms::Kit>;
