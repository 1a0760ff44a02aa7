#include "controls.h"

#include <windowsx.h>

#include <cstring>
#include <string>

#include "accessible.h"
#include "platform/runtime/errors.h"
#include "text.h"

namespace winforms {

namespace {

// The window property that leads from a control's window to the control.
constexpr wchar_t kControlProperty[] = L"TirvaneControl";

}  // namespace

Control::~Control()
{
    // A window that outlives its control must not lead back to it: without the property, Of gives
    // null and Proc falls back to DefWindowProcW. A window already destroyed has dropped the
    // property in WM_NCDESTROY.
    if (handle_ && IsWindow(handle_))
        RemovePropW(handle_, kControlProperty);
}

void Control::Create(HWND parent, int id)
{
    DWORD style = WS_CHILD | Style();
    if (layout_.visible)
        style |= WS_VISIBLE;
    if (layout_.tabOrder >= 0)
        style |= WS_TABSTOP;
    // Geometry and font are set by the form, for the monitor's density.
    const std::string text = layout_.kind == layout::ControlKind::Button ? layout::TextWithAccessKey(layout_) : layout_.text;
    handle_ = CreateWindowExW(ExtendedStyle(), ClassName(), WideFromUtf8(text).c_str(), style, 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                              nullptr);
    if (!handle_)
        throw layout::FormDescriptionError("control " + layout_.name + " could not be created");
    SetPropW(handle_, kControlProperty, this);
    systemProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Control::Proc)));
}

Control* Control::Of(HWND window)
{
    return window ? static_cast<Control*>(GetPropW(window, kControlProperty)) : nullptr;
}

bool Control::HandleMessage(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

LRESULT Control::CallSystemClass(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(systemProc_, handle_, message, wParam, lParam);
}

LRESULT CALLBACK Control::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Control* control = Of(window);
    if (!control)
        return DefWindowProcW(window, message, wParam, lParam);
    // The last message a window gets. The link is cut and the system procedure put back before
    // that procedure does its own cleanup; handle_ keeps its old value, which is why the
    // destructor asks IsWindow.
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kControlProperty);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control->systemProc_));
        return CallWindowProcW(control->systemProc_, window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (control->HandleMessage(message, wParam, lParam, result))
        return result;
    return control->CallSystemClass(message, wParam, lParam);
}

std::wstring Control::Text() const
{
    // The length leaves out the terminator, hence the extra character, and it may be larger than
    // the real text. The string is therefore cut to what was actually copied, or to nothing on
    // failure.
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
    return ES_LEFT | ES_AUTOHSCROLL | (Layout().readOnly ? ES_READONLY : 0);
}

// The description is read from the stored layout, since the parameter has been moved from by then.
// The base class is initialised first, so Layout() is ready.
Edit::Edit(layout::ControlLayout layout) : Control(std::move(layout)), description_(Layout().accessibleDescription) {}

void Edit::SetDescription(const std::string& utf8)
{
    if (utf8 == description_)
        return;
    description_ = utf8;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

bool Edit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // The object id is compared as 32 bits: OBJID_CLIENT is -4, and an lParam of
    // 0x00000000FFFFFFFC would not equal it at 64 bits.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        result = AnswerAccessibleObject(*this, wParam);
        // A zero answer counts as unhandled, so the system class gets the request instead.
        return result != 0;
    }
    if (!Layout().upperCase)
        return false;
    // ES_UPPERCASE would also capitalise what the program writes ("too long!"): typed and
    // pasted letters are converted here instead.
    if (message == WM_CHAR && wParam >= L' ') {
        // CharUpperW takes a single character in place of a pointer when the upper bits are zero:
        // 0x61 (a) comes back as 0x41 (A). Codes below the space, such as Backspace (8), never get
        // here and reach the edit class unchanged.
        const auto upper = reinterpret_cast<WPARAM>(CharUpperW(reinterpret_cast<LPWSTR>(wParam)));
        result = CallSystemClass(message, upper, lParam);
        return true;
    }
    if (message == WM_PASTE) {
        const HWND window = Handle();
        // The clipboard keeps ownership of its data, so the text is copied out before the
        // clipboard is closed. If it can't be opened or holds no text, the string stays empty and
        // the field is left alone.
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
            // Replaces the selection, or inserts at the caret, and can be undone (TRUE). The
            // message comes back through Proc but is neither WM_CHAR nor WM_PASTE, so it isn't
            // converted again.
            SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pasted.c_str()));
        }
        result = 0;
        return true;
    }
    return false;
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
    spoken_.clear();
}

void ListBox::BeginUpdate()
{
    // A flag, not a counter: with nested pairs, the first EndUpdate would turn drawing back on.
    drawing_ = false;
    SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
}

void ListBox::EndUpdate()
{
    drawing_ = true;
    SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
    // Turning redraw on doesn't repaint what changed meanwhile, so the whole list, frame included,
    // is invalidated here.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void ListBox::AppendLine(const layout::ListLine& line)
{
    const std::wstring wide = WideFromUtf8(line.text);
    const LRESULT index = SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    if (index == LB_ERR || index == LB_ERRSPACE)
        throw runtime::EOutOfResources(std::string(runtime::kListInsertFailed));
    // Keeps spoken_ in step with the rows: the third row gets index 2, so the vector grows to 3
    // entries. A refused row has thrown before this point and leaves no entry behind.
    spoken_.resize(static_cast<std::size_t>(index) + 1);
    spoken_[static_cast<std::size_t>(index)] = line.spoken.empty() ? wide : WideFromUtf8(line.spoken);
}

std::wstring ListBox::SpokenLine(int index) const
{
    if (index >= 0 && static_cast<std::size_t>(index) < spoken_.size())
        return spoken_[static_cast<std::size_t>(index)];
    return Line(index);
}

void ListBox::SelectionChanged()
{
    // A screen reader follows the row by these; child ids count the rows from 1.
    const LRESULT current = SendMessageW(Handle(), LB_GETCURSEL, 0, 0);
    if (current == LB_ERR)
        return;
    NotifyWinEvent(EVENT_OBJECT_SELECTION, Handle(), OBJID_CLIENT, static_cast<LONG>(current) + 1);
    ReportFocusedRow();
}

void ListBox::ReportFocusedRow()
{
    const LRESULT caret = SendMessageW(Handle(), LB_GETCARETINDEX, 0, 0);
    // With no rows Count() is 0, so no caret index passes and no child id is announced for a
    // missing row. The focus test keeps a list changed in the background from drawing the listener
    // away.
    if (GetFocus() == Handle() && caret != LB_ERR && caret < Count())
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, static_cast<LONG>(caret) + 1);
}

namespace {

constexpr UINT kCopyCommand = 1;
constexpr UINT kFirstOwnCommand = 2;  // the window's commands, in order

bool ControlHeld()
{
    // A negative state means the key is down. Alt must be up because AltGr arrives as Ctrl+Alt and
    // would otherwise set off commands while typing a character.
    return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
}

bool CopyKey(WPARAM key)
{
    return ControlHeld() && (key == 'C' || key == VK_INSERT);
}

// The character Ctrl and `letter` type (Ctrl+C: 3).
WPARAM ControlCharacterOf(char letter)
{
    return static_cast<WPARAM>(letter - 'A' + 1);
}

// `text` as the clipboard's Unicode text, owned by `owner` until another program takes it.
void PutOnClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    // Counts the terminator, which CF_UNICODETEXT requires: two characters take (2 + 1) * 2 = 6
    // bytes.
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* locked = GlobalLock(memory)) {
            std::memcpy(locked, text.c_str(), bytes);
            GlobalUnlock(memory);
            // Once SetClipboardData succeeds the system owns the memory and it must not be freed;
            // on failure it is still ours to free.
            if (!SetClipboardData(CF_UNICODETEXT, memory))
                GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

}  // namespace

void ListBox::CopyRows()
{
    const int rows = Count();
    if (rows > 0) {
        std::wstring text;
        for (int i = 0; i < rows; ++i)
            text += Line(i) + L"\r\n";
        PutOnClipboard(Handle(), text);
    }
    if (OnCopied)
        OnCopied(static_cast<std::size_t>(rows));
}

void ListBox::ShowContextMenu(LPARAM where)
{
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == static_cast<LPARAM>(-1)) {  // from the keyboard (Shift+F10, the menu key)
        RECT bounds{};
        GetWindowRect(Handle(), &bounds);
        at = {bounds.left + 8, bounds.top + 8};
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kCopyCommand, L"&Copy\tCtrl+C");
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const layout::ListCommand& command = commands_[i].command;
        AppendMenuW(menu, MF_STRING, kFirstOwnCommand + i, WideFromUtf8(command.text + "\t" + command.KeyText()).c_str());
    }
    // TPM_RETURNCMD makes the call wait and return the chosen id, or 0 when the menu is dismissed,
    // which matches neither branch below. Id 3 gives commands_[3 - 2], the second of the window's
    // commands.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, Handle(), nullptr));
    DestroyMenu(menu);
    if (chosen == kCopyCommand)
        CopyRows();
    else if (chosen >= kFirstOwnCommand && chosen - kFirstOwnCommand < commands_.size())
        commands_[chosen - kFirstOwnCommand].run();
}

void ListBox::AddCommand(const layout::ListCommand& command, std::function<void()> run)
{
    commands_.push_back({command, std::move(run)});
}

// Handling WM_KEYDOWN doesn't stop the character that TranslateMessage makes from the same key, so
// HandleMessage has to swallow it separately. For a command on D that character is 'D' - 'A' + 1 =
// 4.
bool ListBox::IsKeysCharacter(WPARAM character) const
{
    if (character == ControlCharacterOf('C'))
        return true;
    for (const Command& command : commands_)
        if (character == ControlCharacterOf(command.command.letter))
            return true;
    return false;
}

const std::function<void()>* ListBox::CommandOfKey(WPARAM key) const
{
    if (!ControlHeld())
        return nullptr;
    // Virtual key codes of letters equal their capital ASCII codes, so a command's letter must be
    // a capital to match. The pointer returned leads into commands_ and may dangle after
    // AddCommand.
    for (const Command& command : commands_)
        if (key == static_cast<WPARAM>(command.command.letter))
            return &command.run;
    return nullptr;
}

bool ListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Tested before the window's commands, so a command on C would run from the menu but not by
    // its key.
    if (message == WM_KEYDOWN && CopyKey(wParam)) {
        CopyRows();
        result = 0;
        return true;
    }
    if (message == WM_KEYDOWN) {
        if (const std::function<void()>* run = CommandOfKey(wParam)) {
            (*run)();
            result = 0;
            return true;
        }
    }
    if (message == WM_CHAR && IsKeysCharacter(wParam)) {
        result = 0;  // not a row's first letter to look for
        return true;
    }
    if (message == WM_CONTEXTMENU) {
        ShowContextMenu(lParam);
        result = 0;
        return true;
    }
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        result = AnswerAccessibleObject(*this, wParam);
        return result != 0;
    }
    if (message == WM_SETFOCUS) {
        // Entering the list, a listener hears the row with the focus rectangle (row 1 at
        // first), as on the other desktops, not just "list".
        result = CallSystemClass(message, wParam, lParam);
        ReportFocusedRow();
        return true;
    }
    return false;
}

int ListBox::Count() const
{
    return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0));
}

std::wstring ListBox::Line(int index) const
{
    const LRESULT length = SendMessageW(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index outside the list ends here with an empty string, which SpokenLine returns in turn.
    if (length == LB_ERR)
        return {};
    std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.data()));
    line.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return line;
}

}  // namespace winforms
