#pragma once
// The grid-to-grid window on Win32: two locator fields, "Calculate", the bearing and
// distance fields, and four hidden fields that carry the coordinates as text. Its controls,
// layout and click are the shared ones.

#include "grid/app/dgrid1_window.h"
#include "platform/winforms/kit.h"

extern template class loxbear::DGrid1Window<winforms::Kit>;
using TDGrid1 = loxbear::DGrid1Window<winforms::Kit>;
