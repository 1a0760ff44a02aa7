#include "controls.h"

#include <string>

#include "platform/runtime/errors.h"
#include "text.h"

namespace winforms {

void Control::Create(HWND parent, int id)
{
    DWORD style = WS_CHILD | Style();
    if (layout_.visible)
        style |= WS_VISIBLE;
    if (layout_.tabOrder >= 0)
        style |= WS_TABSTOP;
    // Geometry and font are set by the form, for the monitor's density.
    handle_ = CreateWindowExW(ExtendedStyle(), ClassName(), WideFromUtf8(layout_.text).c_str(), style, 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                              nullptr);
    if (!handle_)
        throw layout::FormDescriptionError("control " + layout_.name + " could not be created");
    Created();
}

std::wstring Control::Text() const
{
    const int length = GetWindowTextLengthW(handle_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void Control::SetText(const std::wstring& text)
{
    SetWindowTextW(handle_, text.c_str());
}

DWORD Label::Style() const
{
    // Shown exactly as written: "&" is no mnemonic.
    return SS_NOPREFIX | (Layout().wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
}

DWORD Edit::Style() const
{
    return ES_LEFT | ES_AUTOHSCROLL;
}

void Edit::Created()
{
    if (!Layout().upperCase)
        return;
    // ES_UPPERCASE would also capitalise what the program writes ("too long!"): typed and
    // pasted letters are converted here instead.
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    editProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Edit::UpperCaseProc)));
}

LRESULT CALLBACK Edit::UpperCaseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* edit = reinterpret_cast<Edit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_CHAR && wParam >= L' ') {
        wParam = reinterpret_cast<WPARAM>(CharUpperW(reinterpret_cast<LPWSTR>(wParam)));
    } else if (message == WM_PASTE) {
        std::wstring pasted;
        if (OpenClipboard(window)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
                    pasted = text;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
        }
        if (!pasted.empty()) {
            CharUpperBuffW(pasted.data(), static_cast<DWORD>(pasted.size()));
            SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
        }
        return 0;
    }
    return CallWindowProcW(edit->editProc_, window, message, wParam, lParam);
}

DWORD Button::Style() const
{
    return BS_PUSHBUTTON;
}

DWORD ListBox::Style() const
{
    // Rows in the order appended, the height as laid out (not rounded to whole rows).
    return WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
}

void ListBox::Clear()
{
    SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

void ListBox::AppendLine(const std::string& line, const std::string&)
{
    const std::wstring wide = WideFromUtf8(line);
    const LRESULT index = SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    if (index == LB_ERR || index == LB_ERRSPACE)
        throw runtime::EOutOfResources(std::string(runtime::kListInsertFailed));
}

int ListBox::Count() const
{
    return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0));
}

std::wstring ListBox::Line(int index) const
{
    const LRESULT length = SendMessageW(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR)
        return {};
    std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.data()));
    line.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return line;
}

}  // namespace winforms
