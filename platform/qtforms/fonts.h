#pragma once
// The windows' typeface at pixel heights: "MS Sans Serif" where it exists, else FreeSans,
// whose widths come nearest to it, else the platform's sans-serif.

#include <QFont>

#include "platform/layout/form_layout.h"

namespace qtforms {

QFont WindowFont(const layout::FontStyle& style);

}  // namespace qtforms
