#pragma once
// The windows' typeface at pixel heights: "MS Sans Serif" where it exists, else FreeSans,
// whose widths come nearest to it, else the platform's sans-serif.

#include <QFont>

namespace forms {

struct FontStyle {
    int pixelHeight = 11;
    bool bold = false;
};

QFont WindowFont(const FontStyle& style);

}  // namespace forms
