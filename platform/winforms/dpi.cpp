#include "dpi.h"

namespace winforms {

namespace {

// Newer functions are looked up at run time, so that the programs also start on systems
// that lack them; the older ones then take over.
template <class Function>
Function User32Function(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, a handle value that Windows defines as -4.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));

}  // namespace

void DeclareDpiAwareness()
{
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (auto setContext = User32Function<SetContext>("SetProcessDpiAwarenessContext"))
        if (setContext(kPerMonitorAwareV2))
            return;
    SetProcessDPIAware();
}

int DpiOf(HWND window)
{
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    if (window)
        if (auto forWindow = User32Function<GetDpiForWindow>("GetDpiForWindow"))
            if (const UINT dpi = forWindow(window))
                return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

}  // namespace winforms
