#pragma once
// Driving the Win32 windows from inside the test process, as a user's messages would:
// texts set with WM_SETTEXT, keys posted to the focused control and taken through the
// application's own message loop, buttons pressed with BM_CLICK; an error box found among
// the thread's windows while it is up, read, and closed with its OK button.

#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/layout/form_layout.h"
#include "platform/winforms/application.h"
#include "platform/winforms/controls.h"
#include "platform/winforms/text.h"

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

inline std::string TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return winforms::Utf8FromWide(text);
}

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

// A letter pressed with Alt, as the system posts it: the dialog manager takes it for a
// button's access key.
inline void PressWithAlt(WORD key, wchar_t character)
{
    HWND focus = GetFocus();
    const LPARAM alt = (1 << 29) | 1 | (static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16);
    PostMessageW(focus, WM_SYSKEYDOWN, key, alt);
    PostMessageW(focus, WM_SYSCHAR, character, alt);
    PostMessageW(focus, WM_SYSKEYUP, key, alt | (static_cast<LPARAM>(3) << 30));
    App().ProcessMessages();
}

// How many of the picture's pixels, drawn into a bitmap of its size, are `colour`: each
// `step`th across and down (1 for a hatch's thin lines, which every other pixel may miss).
inline int PixelsOf(HWND picture, COLORREF colour, int step = 2)
{
    RECT area{};
    GetClientRect(picture, &area);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(picture, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    int count = 0;
    for (int y = 0; y < area.bottom; y += step)
        for (int x = 0; x < area.right; x += step)
            count += GetPixel(memory, x, y) == colour;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

// The clipboard's Unicode text, and putting one there.
inline std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return L"(clipboard not opened)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

inline void SetClipboardText(const std::wstring& text)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// A key pressed while Ctrl is held, as the thread's key state tells it.
inline void PressWithControl(WORD key, wchar_t character = 0)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PressKey(key, character);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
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
inline std::vector<HWND> TabWalk(const winforms::Control* start, int steps)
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

// What a screen reader asks a window for through Microsoft Active Accessibility.
inline std::wstring AccessibleText(HWND window, bool value)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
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
    return AccessibleText(control->Handle(), false);
}

inline std::wstring AccessibleValue(const winforms::Control* control)
{
    return AccessibleText(control->Handle(), true);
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
    LOGFONTW requested{};  // what the window asked for
    int textWidth = 0;
    int widestWord = 0;
    int CharacterHeight() const { return metrics.tmHeight - metrics.tmInternalLeading; }
};

inline FontSeen FontOf(const winforms::Control* control)
{
    FontSeen seen;
    HDC dc = GetDC(control->Handle());
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control->Handle(), WM_GETFONT, 0, 0));
    GetObjectW(font, sizeof seen.requested, &seen.requested);
    SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    seen.face = face;
    GetTextMetricsW(dc, &seen.metrics);
    const std::wstring text = control->Text();
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    seen.textWidth = size.cx;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        GetTextExtentPoint32W(dc, text.c_str() + start, static_cast<int>(end - start), &size);
        seen.widestWord = std::max(seen.widestWord, static_cast<int>(size.cx));
        start = end + 1;
    }
    ReleaseDC(control->Handle(), dc);
    return seen;
}

inline SIZE OuterSize(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// What the window answers a control that asks how to paint itself: the brush, the
// background and the text colour.
struct PaintColours {
    HBRUSH brush = nullptr;
    COLORREF background = 0;
    COLORREF text = 0;
};

inline PaintColours PaintOf(const winforms::Form& form, UINT message, const winforms::Control* control)
{
    HDC dc = GetDC(control->Handle());
    PaintColours seen;
    seen.brush = reinterpret_cast<HBRUSH>(
        SendMessageW(form.Handle(), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control->Handle())));
    seen.background = GetBkColor(dc);
    seen.text = GetTextColor(dc);
    ReleaseDC(control->Handle(), dc);
    return seen;
}

// Checks one built control against its row at the designed density: kind, geometry, text,
// visibility, tab stop, font, colours and the name a screen reader gives it.
template <class Row>
void CheckControl(const winforms::Form& form, const winforms::Control* control, const Row& row)
{
    const layout::ControlLayout& c = row.layout;
    SCOPED_TRACE(c.name);
    ASSERT_NE(control, nullptr);
    switch (c.kind) {
    case layout::ControlKind::Label:
        EXPECT_NE(dynamic_cast<const winforms::Label*>(control), nullptr);
        break;
    case layout::ControlKind::Edit:
        EXPECT_NE(dynamic_cast<const winforms::Edit*>(control), nullptr);
        break;
    case layout::ControlKind::Button:
        EXPECT_NE(dynamic_cast<const winforms::Button*>(control), nullptr);
        break;
    case layout::ControlKind::ListBox:
        EXPECT_NE(dynamic_cast<const winforms::ListBox*>(control), nullptr);
        break;
    }
    if (c.kind == layout::ControlKind::Button) {
        EXPECT_EQ(TextOf(control), layout::TextWithAccessKey(c));  // "&Today": Alt+T
    } else if (c.kind != layout::ControlKind::ListBox) {
        EXPECT_EQ(TextOf(control), c.text);
    }
    const RECT bounds = BoundsInForm(control);
    EXPECT_EQ(bounds.left, c.left);
    EXPECT_EQ(bounds.top, c.top);
    const FontSeen font = FontOf(control);
    if (c.kind == layout::ControlKind::Label) {
        // A label sizes itself to show its whole text; a wrapped one, each of its words.
        EXPECT_GE(bounds.right - bounds.left, c.wordWrap ? font.widestWord : font.textWidth);
    } else {
        EXPECT_EQ(bounds.right - bounds.left, c.width);
        EXPECT_EQ(bounds.bottom - bounds.top, c.height);
    }
    EXPECT_EQ(IsShown(control), c.visible);
    EXPECT_EQ((GetWindowLongW(control->Handle(), GWL_STYLE) & WS_TABSTOP) != 0, c.tabOrder >= 0);
    // Asked for at the described character height and weight; "MS Sans Serif" is the bitmap
    // face itself, as on Windows, not a substitute. A bitmap face has a few sizes only: the
    // one drawn is never larger than described (Wine's has no 19 px and draws 16), and the
    // 11 and 13 px that every "MS Sans Serif" has are drawn exactly.
    EXPECT_EQ(font.requested.lfHeight, -c.font.pixelHeight);
    EXPECT_EQ(font.requested.lfWeight, c.font.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(font.face, L"MS Sans Serif");
    EXPECT_EQ(font.metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR), 0);
    EXPECT_LE(font.CharacterHeight(), c.font.pixelHeight);
    if (c.font.pixelHeight <= 13) {
        EXPECT_EQ(font.CharacterHeight(), c.font.pixelHeight);
    }
    EXPECT_EQ(font.metrics.tmWeight >= FW_BOLD, c.font.bold);
    // Labels on the face colour, the table on the pale tooltip colour, text in the window
    // text colour.
    if (c.kind == layout::ControlKind::Label || c.kind == layout::ControlKind::ListBox) {
        const int colour = c.colour == layout::SystemColour::InfoBk ? COLOR_INFOBK : COLOR_BTNFACE;
        const auto paint = PaintOf(form, c.kind == layout::ControlKind::Label ? WM_CTLCOLORSTATIC : WM_CTLCOLORLISTBOX,
                                   control);
        EXPECT_EQ(paint.brush, GetSysColorBrush(colour));
        EXPECT_EQ(paint.background, GetSysColor(colour));
        EXPECT_EQ(paint.text, GetSysColor(COLOR_WINDOWTEXT));
    }
    // Wine's accessibility names edit fields by the label before them and buttons by their
    // text; a list's own name label is not read there.
    if (c.kind == layout::ControlKind::Edit && c.visible) {
        EXPECT_EQ(winforms::Utf8FromWide(AccessibleName(control)), c.accessibleName);
    }
    if (c.kind == layout::ControlKind::Button && c.visible) {
        EXPECT_EQ(winforms::Utf8FromWide(AccessibleName(control)), c.text);
    }
}

// Walks `description` over the shown window `form` (also its controls): the caption, outer
// size, every row's control, the focus on the first stop and the Tab order round the shown
// controls.
template <class Controls, class Field>
void CheckBuiltAsDescribed(const winforms::Form& form, const std::type_identity_t<Controls>& controls,
                           const layout::FormDescription<Controls, Field>& description)
{
    const layout::WindowLayout& window = description.window;
    wchar_t caption[128] = {};
    GetWindowTextW(form.Handle(), caption, 128);
    EXPECT_EQ(winforms::Utf8FromWide(caption), window.caption);
    ASSERT_EQ(form.Dpi(), 96);
    const SIZE outer = OuterSize(form.Handle());
    EXPECT_EQ(outer.cx, window.width);
    EXPECT_EQ(outer.cy, window.height);
    std::vector<const typename Controls::Kit::Control*> stops;
    std::vector<int> orders;
    for (const auto& row : description.controls) {
        const winforms::Control* control = row.member(controls);
        if (row.layout.needsLocation) {  // an action from where the device is: the pages' alone
            EXPECT_EQ(control, nullptr) << row.layout.name;
            continue;
        }
        CheckControl(form, control, row);
        if (control && row.layout.tabOrder >= 0 && row.layout.visible) {
            const auto at = std::upper_bound(orders.begin(), orders.end(), row.layout.tabOrder) - orders.begin();
            orders.insert(orders.begin() + at, row.layout.tabOrder);
            stops.insert(stops.begin() + at, control);
        }
    }
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(GetFocus(), stops.front()->Handle());  // the first stop starts with the focus
    std::vector<HWND> expected;
    for (std::size_t i = 1; i <= stops.size(); ++i)
        expected.push_back(stops[i % stops.size()]->Handle());
    EXPECT_EQ(TabWalk(stops.front(), static_cast<int>(stops.size())), expected);
}

}  // namespace win32test
