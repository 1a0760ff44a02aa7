#pragma once
// The windows' typeface at the monitor's density: "MS Sans Serif" at the designed density,
// an outline sans-serif face on scaled displays.

#include <windows.h>

#include "platform/layout/form_layout.h"

namespace winforms {

// A font of `style` (design pixel height, weight) for `dpi` pixels per inch; the caller
// deletes it.
HFONT WindowFont(const layout::FontStyle& style, int dpi);

}  // namespace winforms
