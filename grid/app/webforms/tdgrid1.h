#pragma once
// The grid-to-grid window in the browser: two locator fields, "Calculate", the bearing and
// distance fields, and four hidden fields that carry the coordinates as text. Its controls,
// layout and click are the shared ones.

#include "grid/app/dgrid1_window.h"
#include "platform/webforms/kit.h"

extern template class loxbear::DGrid1Window<webforms::Kit>;
using TDGrid1 = loxbear::DGrid1Window<webforms::Kit>;
