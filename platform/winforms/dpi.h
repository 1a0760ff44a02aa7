#pragma once
// Display scaling: the windows are laid out for 96 pixels per inch and drawn at the
// monitor's own density, geometry and fonts scaled by DPI / 96.

#include <windows.h>

namespace winforms {

inline constexpr int kDesignDpi = 96;

// Tells Windows that the program scales itself, per monitor where the system can, so that
// it is never stretched as a blurred bitmap. Call once, before the first window.
void DeclareDpiAwareness();

// The pixels per inch a window is drawn at (the system's before it exists).
int DpiOf(HWND window);

inline int Scaled(int designPixels, int dpi)
{
    return MulDiv(designPixels, dpi, kDesignDpi);
}

}  // namespace winforms
