#include "form.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "dpi.h"
#include "fonts.h"
#include "label_size.h"
#include "text.h"

namespace winforms {

namespace {

constexpr wchar_t kWindowClass[] = L"TirvaneForm";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which Enter and Esc send
constexpr int kIconResource = 1;

HICON ProgramIcon(int size)
{
    auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource),
                                               IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    // A program without that icon resource still gets the system's standard one.
    return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

void RegisterWindowClass()
{
    // Registering the same class name twice fails, so this runs once per process. The flag is set
    // only after success, so a failed attempt can be repeated.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    // A plain procedure for now: BuildControls puts WindowProc in once the window carries its Form
    // pointer.
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = ProgramIcon(GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = ProgramIcon(GetSystemMetrics(SM_CXSMICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class brush given as a system colour is the colour's index plus one, which keeps index 0
    // apart from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);  // clBtnFace
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&windowClass))
        throw layout::FormDescriptionError("the window class could not be registered");
    registered = true;
}

int SystemColourIndex(layout::SystemColour colour)
{
    switch (colour) {
    case layout::SystemColour::InfoBk:
        return COLOR_INFOBK;
    case layout::SystemColour::BtnFace:
    case layout::SystemColour::Inherit:
        break;
    }
    // Inherit ends here too: such a control takes the window's own face colour.
    return COLOR_BTNFACE;
}

// A screen reader names a field or list by the label just before it among the window's
// controls. The visible labels stand elsewhere (one "Latitude" serves two fields), so each
// named control gets a label of its own right before it: empty-sized, nothing drawn, never
// reached by Tab.
void CreateNameLabel(HWND form, const std::string& name)
{
    CreateWindowExW(0, L"STATIC", WideFromUtf8(name).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, form,
                    nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

Form::~Form()
{
    if (handle_) {
        // With the pointer cleared, messages sent during DestroyWindow no longer reach this
        // half-destroyed object. WM_DESTROY then posts no quit message either, so deleting a form
        // doesn't end the message loop, while closing its window can.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    // Fonts are deleted after the windows that were using them.
    DeleteFonts();
}

std::map<std::string, Control*> Form::BuildControls(const layout::WindowLayout& window,
                                                     const std::vector<layout::ControlLayout>& controls)
{
    RegisterWindowClass();
    window_ = window;
    dpi_ = DpiOf(nullptr);
    // The described size is the outer one, frame included, as the form designer stores it.
    handle_ = CreateWindowExW(0, kWindowClass, WideFromUtf8(window.caption).c_str(), WS_OVERLAPPEDWINDOW, window.left,
                              window.top, Scaled(window.width, dpi_), Scaled(window.height, dpi_), nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw layout::FormDescriptionError("window " + window.name + " could not be created");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Form::WindowProc));

    std::map<std::string, Control*> byName;
    for (const auto& layout : controls) {
        if (layout.needsLocation)
            continue;  // no location service is asked on the desktop
        std::unique_ptr<Control> control;
        switch (layout.kind) {
        case layout::ControlKind::Label:
            control = std::make_unique<Label>(layout);
            break;
        case layout::ControlKind::Edit:
            control = std::make_unique<Edit>(layout);
            break;
        case layout::ControlKind::Button:
            control = std::make_unique<Button>(layout);
            break;
        case layout::ControlKind::ListBox:
            control = std::make_unique<ListBox>(layout);
            break;
        }
        if (!byName.emplace(layout.name, control.get()).second)
            throw layout::FormDescriptionError("two controls are named " + layout.name);
        controls_.push_back(std::move(control));
    }
    // Tab moves through the controls in the order they were created: create them in the
    // described tab order, the labels (never reached by Tab) after them.
    std::vector<Control*> creation;
    for (const auto& control : controls_)
        creation.push_back(control.get());
    std::stable_sort(creation.begin(), creation.end(), [](const Control* a, const Control* b) {
        const int left = a->Layout().tabOrder < 0 ? INT_MAX : a->Layout().tabOrder;
        const int right = b->Layout().tabOrder < 0 ? INT_MAX : b->Layout().tabOrder;
        return left < right;
    });
    int id = kFirstControlId;
    for (Control* control : creation) {
        if (!control->Layout().accessibleName.empty())
            CreateNameLabel(handle_, control->Layout().accessibleName);
        control->Create(handle_, id++);
    }
    announcer_.Create(handle_);
    ApplyLayout(DpiOf(handle_));
    return byName;
}

void Form::Show()
{
    ShowWindow(handle_, SW_SHOWNORMAL);
    UpdateWindow(handle_);
    // The first field in the tab order starts with the focus.
    if (HWND first = GetNextDlgTabItem(handle_, nullptr, FALSE))
        SetFocus(first);
}

void Form::ApplyLayout(int dpi)
{
    // Comes before FontFor, which creates fonts at dpi_. The font cache is emptied as well, since
    // its key doesn't include the density and would return fonts of the old size.
    dpi_ = dpi;
    DeleteFonts();
    const HFONT windowFont = FontFor(window_.font);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont), FALSE);
    for (const auto& control : controls_) {
        const auto& layout = control->Layout();
        const HFONT font = FontFor(layout.font);
        SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // Scaled from the design value each time, so moving between monitors adds up no rounding:
        // 21 becomes 32 at 144 DPI (31.5 rounded) and 21 again at 96.
        int width = Scaled(layout.width, dpi);
        int height = Scaled(layout.height, dpi);
        if (layout.kind == layout::ControlKind::Label) {
            // Labels take the size LabelSize returns for the new font, not the scaled height, so
            // the font has to be chosen first.
            const SIZE size = LabelSize(control->Handle(), font, layout, width);
            width = size.cx;
            height = size.cy;
        }
        SetWindowPos(control->Handle(), nullptr, Scaled(layout.left, dpi), Scaled(layout.top, dpi), width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Follows WM_SETFONT, which makes the list box work out its row height from the font and
        // would undo an earlier setting. A described height of 0 keeps the font's.
        if (layout.kind == layout::ControlKind::ListBox && layout.itemHeight > 0)
            SendMessageW(control->Handle(), LB_SETITEMHEIGHT, 0, Scaled(layout.itemHeight, dpi));
    }
    InvalidateRect(handle_, nullptr, TRUE);
}

HFONT Form::FontFor(const layout::FontStyle& style)
{
    // Controls with the same height and weight share one font, so a handle from here must not be
    // deleted by its user; DeleteFonts does that.
    const auto key = std::make_pair(style.pixelHeight, style.bold);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    const HFONT font = WindowFont(style, dpi_);
    fonts_.emplace(key, font);
    return font;
}

void Form::DeleteFonts()
{
    for (auto& entry : fonts_)
        DeleteObject(entry.second);
    fonts_.clear();
}

Control* Form::ControlOf(HWND window) const
{
    // One of this window's controls, found the way every control's own messages find it.
    return window && GetParent(window) == handle_ ? Control::Of(window) : nullptr;
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null once the destructor has let go of the window.
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        // The dialog manager reports Enter as IDOK without a control (there is no default
        // button): it presses the focused button, if one has the focus, and nothing else.
        HWND from = reinterpret_cast<HWND>(lParam);
        // The code alone doesn't prove that a list sent it, as notification codes overlap between
        // control classes; hence the cast. Anything else carrying this code falls through and is
        // dropped below as not a click.
        if (HIWORD(wParam) == LBN_SELCHANGE)
            if (auto* list = dynamic_cast<ListBox*>(ControlOf(from))) {
                list->SelectionChanged();
                return 0;
            }
        // Esc arrives as IDCANCEL, also without a control. Its high word is 0, the same as
        // BN_CLICKED, so it passes both tests, but ControlOf(nullptr) finds no button and nothing
        // happens.
        if (!from && LOWORD(wParam) == IDOK)
            from = GetFocus();
        else if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        if (auto* button = dynamic_cast<Button*>(ControlOf(from)))
            if (button->OnClick)
                button->OnClick();
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX: {
        // The unseen name labels have no Control behind them and get the face colour.
        const Control* control = ControlOf(reinterpret_cast<HWND>(lParam));
        const int colour = control ? SystemColourIndex(control->Layout().colour) : COLOR_BTNFACE;
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(colour));
        // The text background set above matches this brush, so no boxes show behind the letters.
        // The brush belongs to the system and must not be deleted.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(colour));
    }
    case WM_ACTIVATE:
        // Coming back to the window returns the focus to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            lastFocus_ = GetFocus();
        } else if (lastFocus_ && IsWindow(lastFocus_)) {
            // Returning here skips DefWindowProcW, which would move the focus to the window
            // itself. IsWindow guards against a control destroyed in the meantime.
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // The window takes the rectangle Windows proposes for the new monitor before its contents
        // are laid out again at the new density, which is in the high word of wParam.
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        ApplyLayout(HIWORD(wParam));
        return 0;
    }
    case WM_SETTINGCHANGE:
        // Windows names the changed section in lParam, "intl" for regional settings. It can be
        // null, so that is tested before the comparison.
        if (lParam && std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0 &&
            OnRegionalSettingsChanged)
            OnRegionalSettingsChanged();
        break;
    case WM_DESTROY:
        if (quitsWhenClosed_)
            PostQuitMessage(0);
        break;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace winforms
