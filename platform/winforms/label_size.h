#pragma once
// How large a label is drawn: labels size themselves to their text.

#include <windows.h>

#include "platform/layout/form_layout.h"

namespace winforms {

// The size `label` takes for its text in `font`: one line as wide as the text, or, wrapped,
// `width` (or that of its widest word) and the height of its lines.
SIZE LabelSize(HWND label, HFONT font, const layout::ControlLayout& layout, int width);

}  // namespace winforms
