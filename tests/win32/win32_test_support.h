#pragma once
// Driving the Win32 windows from inside the test process, as a user's messages would:
// texts set with WM_SETTEXT, keys posted to the focused control and taken through the
// application's own message loop, buttons pressed with BM_CLICK; an error box found among
// the thread's windows while it is up, read, and closed with its OK button.

#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/application.h"
#include "platform/win32/controls.h"
#include "platform/win32/text.h"

namespace win32test {

// The one application object of the test program.
inline winforms::Application& App()
{
    static winforms::Application application;
    return application;
}

// A fresh main window of `FormClass` for each test, under the program's title.
template <class FormClass>
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(const char* title) : title_(title) {}
    void SetUp() override
    {
        App().SetTitle(title_);
        form = &App().template CreateForm<FormClass>();
    }
    void TearDown() override
    {
        App().DestroyMainForm();
        App().ProcessMessages();
    }

    FormClass* form = nullptr;

private:
    const char* title_;
};

inline std::string TextOf(const winforms::Control* control)
{
    return winforms::Utf8FromWide(control->Text());
}

inline void SetTextOf(const winforms::Control* control, const std::string& utf8)
{
    const std::wstring text = winforms::WideFromUtf8(utf8);
    SendMessageW(control->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

inline bool IsShown(const winforms::Control* control)
{
    return (GetWindowLongW(control->Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

inline std::vector<std::string> LinesOf(const winforms::ListBox* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->Count(); ++i)
        lines.push_back(winforms::Utf8FromWide(list->Line(i)));
    return lines;
}

// Posts a key press (down, its character if any, up) to the focused control and lets the
// application's loop handle it.
inline void PressKey(WORD virtualKey, wchar_t character = 0)
{
    HWND focus = GetFocus();
    const LPARAM down = 1 | (static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16);
    PostMessageW(focus, WM_KEYDOWN, virtualKey, down);
    if (character)
        PostMessageW(focus, WM_CHAR, character, down);
    PostMessageW(focus, WM_KEYUP, virtualKey, down | (static_cast<LPARAM>(3) << 30));
    App().ProcessMessages();
}

// Types `text` into the focused control, one character message per letter.
inline void TypeText(const std::wstring& text)
{
    for (wchar_t character : text) {
        PostMessageW(GetFocus(), WM_CHAR, character, 1);
        App().ProcessMessages();
    }
}

// The control that has the focus after each of `steps` Tab presses from `start`.
template <class FormClass>
std::vector<HWND> TabWalk(winforms::Control* start, int steps)
{
    SetFocus(start->Handle());
    std::vector<HWND> walk;
    for (int i = 0; i < steps; ++i) {
        PressKey(VK_TAB, L'\t');
        walk.push_back(GetFocus());
    }
    return walk;
}

// What an error box showed.
struct ErrorBoxSeen {
    int count = 0;
    std::string caption;
    std::string text;
    HICON icon = nullptr;
    std::vector<std::string> buttons;
    bool ownerDisabled = false;  // modal: the window behind it takes no input meanwhile
};

// Runs `click` and answers every error box it shows: reads it and presses OK.
class ErrorBoxWatcher {
public:
    explicit ErrorBoxWatcher(HWND owner) : owner_(owner) {}

    template <class Click>
    ErrorBoxSeen Run(Click click)
    {
        current_ = this;
        seen_ = {};
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, &ErrorBoxWatcher::OnTimer);
        click();
        KillTimer(nullptr, timer);
        current_ = nullptr;
        return seen_;
    }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (current_)
            EnumThreadWindows(GetCurrentThreadId(), &ErrorBoxWatcher::Inspect, 0);
    }

    static BOOL CALLBACK Inspect(HWND window, LPARAM)
    {
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        if (std::wstring(className) != L"#32770" || !IsWindowVisible(window))
            return TRUE;
        ErrorBoxSeen& seen = current_->seen_;
        ++seen.count;
        wchar_t caption[256] = {};
        GetWindowTextW(window, caption, 256);
        seen.caption = winforms::Utf8FromWide(caption);
        seen.ownerDisabled = !IsWindowEnabled(current_->owner_);
        EnumChildWindows(window, &ErrorBoxWatcher::InspectChild, 0);
        PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
        return FALSE;
    }

    static BOOL CALLBACK InspectChild(HWND child, LPARAM)
    {
        ErrorBoxSeen& seen = current_->seen_;
        wchar_t className[64] = {};
        GetClassNameW(child, className, 64);
        const std::wstring kind(className);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        wchar_t text[512] = {};
        GetWindowTextW(child, text, 512);
        if (_wcsicmp(className, L"Static") == 0) {
            if ((style & SS_TYPEMASK) == SS_ICON)
                seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            else if (text[0])
                seen.text = winforms::Utf8FromWide(text);
        } else if (_wcsicmp(className, L"Button") == 0 && (style & WS_VISIBLE)) {
            seen.buttons.push_back(winforms::Utf8FromWide(text));
        }
        return TRUE;
    }

    HWND owner_;
    ErrorBoxSeen seen_;
    static inline ErrorBoxWatcher* current_ = nullptr;
};

// Presses `button` as a click of the mouse does, answering any error box on the way.
inline ErrorBoxSeen Click(const winforms::Button* button)
{
    ErrorBoxWatcher watcher(GetParent(button->Handle()));
    return watcher.Run([&] { SendMessageW(button->Handle(), BM_CLICK, 0, 0); });
}

// What a screen reader asks a control for through Microsoft Active Accessibility.
inline std::wstring AccessibleText(const winforms::Control* control, bool value)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control->Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return L"(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    const HRESULT result = value ? accessible->get_accValue(self, &text) : accessible->get_accName(self, &text);
    std::wstring answer = SUCCEEDED(result) && text ? std::wstring(text, SysStringLen(text)) : L"(none)";
    SysFreeString(text);
    accessible->Release();
    return answer;
}

inline std::wstring AccessibleName(const winforms::Control* control)
{
    return AccessibleText(control, false);
}

inline std::wstring AccessibleValue(const winforms::Control* control)
{
    return AccessibleText(control, true);
}

// A control's rectangle in its window's client coordinates.
inline RECT BoundsInForm(const winforms::Control* control)
{
    RECT bounds{};
    GetWindowRect(control->Handle(), &bounds);
    MapWindowPoints(nullptr, GetParent(control->Handle()), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// The font a control draws with, as the system chose it, and how wide the control's own
// text is in it.
struct FontSeen {
    std::wstring face;
    TEXTMETRICW metrics{};
    int textWidth = 0;
    int CharacterHeight() const { return metrics.tmHeight - metrics.tmInternalLeading; }
};

inline FontSeen FontOf(const winforms::Control* control)
{
    FontSeen seen;
    HDC dc = GetDC(control->Handle());
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control->Handle(), WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    seen.face = face;
    GetTextMetricsW(dc, &seen.metrics);
    const std::wstring text = control->Text();
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    seen.textWidth = size.cx;
    ReleaseDC(control->Handle(), dc);
    return seen;
}

inline SIZE OuterSize(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace win32test
