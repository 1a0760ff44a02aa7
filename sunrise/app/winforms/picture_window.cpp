#include "picture_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/winforms/dpi.h"
#include "platform/winforms/fonts.h"
#include "platform/winforms/text.h"

namespace almanor {

namespace {

constexpr wchar_t kWindowClass[] = L"TirvaneDayNight";
constexpr wchar_t kPictureClass[] = L"TirvaneDayNightPicture";
constexpr int kMargin = 8;       // design pixels around and between the parts
constexpr int kLabelHeight = 14;
constexpr int kWordsHeight = 96;  // about seven lines
constexpr layout::FontStyle kFont{11, false};

// The object stored in the window's user data. It is null until Create has stored it, so each
// procedure checks before use.
PictureWindow<winforms::Kit>* Of(HWND window)
{
    return reinterpret_cast<PictureWindow<winforms::Kit>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Both classes start with DefWindowProcW because messages already arrive while CreateWindowExW
// runs, before the object pointer is stored. Create then gives each window its real procedure.
void RegisterClasses()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Win32 takes a system colour index plus one in place of a brush handle.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    // The picture is redrawn whole when either side changes, because its scale depends on both.
    // Otherwise only the newly uncovered strip would be painted, beside shapes at the old scale.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kPictureClass;
    RegisterClassExW(&windowClass);
    registered = true;
}

// False also when the system does not answer the query, which leaves the picture's own colours in
// use.
bool HighContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

// The picture's own colour of `ink`.
COLORREF OwnColour(sunrise::ChartInk ink)
{
    const sunrise::InkColour colour = sunrise::ColourOf(ink);
    return RGB(colour.red, colour.green, colour.blue);
}

// The system's colours; the two daylights (and twilights, told apart by their thinner bars)
// and the shade of the dark hours keep the picture's own orange, blue and grey, which differ
// in grey and for colour-blind eyes, except under a high-contrast scheme, which gives its own.
COLORREF Colour(sunrise::ChartInk ink, bool highContrast)
{
    switch (ink) {
    case sunrise::ChartInk::Background: return GetSysColor(COLOR_WINDOW);
    case sunrise::ChartInk::DaylightA:
    case sunrise::ChartInk::TwilightA: return highContrast ? GetSysColor(COLOR_HIGHLIGHT) : OwnColour(ink);
    case sunrise::ChartInk::DaylightB:
    case sunrise::ChartInk::TwilightB: return highContrast ? GetSysColor(COLOR_HOTLIGHT) : OwnColour(ink);
    case sunrise::ChartInk::BothDark: return highContrast ? GetSysColor(COLOR_GRAYTEXT) : OwnColour(ink);
    case sunrise::ChartInk::GreyLine: return GetSysColor(COLOR_WINDOWTEXT);
    case sunrise::ChartInk::Grid: return GetSysColor(COLOR_GRAYTEXT);
    case sunrise::ChartInk::Text: return GetSysColor(COLOR_WINDOWTEXT);
    case sunrise::ChartInk::Now: return highContrast ? GetSysColor(COLOR_HIGHLIGHT) : OwnColour(ink);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

// The words with the field's line breaks.
std::wstring FieldText(const std::string& words)
{
    std::wstring text;
    for (wchar_t c : winforms::WideFromUtf8(words)) {
        // An EDIT control breaks lines at CR LF, so "a\nb" becomes "a\r\nb". The words must come
        // with plain \n: a \r already there would be doubled.
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

}  // namespace

PictureWindow<winforms::Kit>::~PictureWindow()
{
    if (window_) {
        // Cleared first, so that messages sent to this window while it is destroyed go to
        // DefWindowProcW and not to an object on its way out.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // Deleted after the windows that draw with it are gone.
    if (font_)
        DeleteObject(font_);
}

// Builds the window hidden, without WS_VISIBLE; Show reveals it. Passing `owner` makes it an owned
// window, which Windows keeps above its owner.
void PictureWindow<winforms::Kit>::Create(HWND owner)
{
    RegisterClasses();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const int dpi = winforms::DpiOf(owner);
    window_ = CreateWindowExW(0, kWindowClass, winforms::WideFromUtf8(kDayAndNightCaption).c_str(),
                              WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, winforms::Scaled(640, dpi),
                              winforms::Scaled(720, dpi), owner, nullptr, instance, nullptr);
    // The pointer goes in before the procedure, so WindowProc finds its object from its first
    // message on.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    // The label just before the field is its name for a screen reader.
    label_ = CreateWindowExW(0, L"STATIC", winforms::WideFromUtf8(kCommonHoursName).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window_,
                             nullptr, instance, nullptr);
    words_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                 ES_AUTOVSCROLL,
                             0, 0, 0, 0, window_, nullptr, instance, nullptr);
    SetWindowLongPtrW(words_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The EDIT control's own procedure is kept, because WordsProc hands it everything but Escape.
    wordsSystemProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(words_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WordsProc)));
    picture_ = CreateWindowExW(0, kPictureClass, winforms::WideFromUtf8(kPictureName).c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_, nullptr,
                               instance, nullptr);
    SetWindowLongPtrW(picture_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(picture_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PictureProc));
    // One font for both the label and the field. WM_SETFONT does not pass on ownership, so the
    // destructor deletes it.
    font_ = winforms::WindowFont(kFont, dpi);
    SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(words_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // The children were created with no size, and WindowProc was not yet in place for a size
    // message during creation.
    Layout();
}

void PictureWindow<winforms::Kit>::Show(const winforms::Form& owner, const sunrise::DayNightChart& chart)
{
    if (!window_)
        Create(owner.Handle());
    SetChart(chart);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(words_);
    WaitForNextMinute();
}

void PictureWindow<winforms::Kit>::WaitForNextMinute()
{
    SetTimer(window_, kMinuteTimer, static_cast<UINT>(MillisecondsToNextMinute()), nullptr);
}

void PictureWindow<winforms::Kit>::Refresh()
{
    if (!source_ || !window_)
        return;
    sunrise::DayNightChart chart = source_();
    if (chart.description == chart_.description) {
        chart_ = std::move(chart);
        InvalidateRect(picture_, nullptr, TRUE);
        return;
    }
    // A reader in the middle of the words keeps their place.
    DWORD start = 0, end = 0;
    SendMessageW(words_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SetChart(chart);
    SendMessageW(words_, EM_SETSEL, start, end);
}

// Before the window exists this only stores the chart.
void PictureWindow<winforms::Kit>::SetChart(const sunrise::DayNightChart& chart)
{
    chart_ = chart;
    if (!window_)
        return;
    SetWindowTextW(words_, FieldText(chart.description).c_str());
    // TRUE has the old picture erased with the class brush; Paint itself clears nothing.
    InvalidateRect(picture_, nullptr, TRUE);
}

// Stacks the label, the words and the picture from the top; the picture takes the height left
// over. Unscaled, the label starts at 8, the words at 22 and the picture at 126, so a client
// height of 600 leaves it 600 - 126 - 8 = 466. The max calls keep a very small window from giving
// negative sizes.
void PictureWindow<winforms::Kit>::Layout()
{
    RECT client{};
    GetClientRect(window_, &client);
    const int dpi = winforms::DpiOf(window_);
    const int margin = winforms::Scaled(kMargin, dpi);
    const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
    int top = margin;
    MoveWindow(label_, margin, top, width, winforms::Scaled(kLabelHeight, dpi), TRUE);
    top += winforms::Scaled(kLabelHeight, dpi);
    MoveWindow(words_, margin, top, width, winforms::Scaled(kWordsHeight, dpi), TRUE);
    top += winforms::Scaled(kWordsHeight, dpi) + margin;
    MoveWindow(picture_, margin, top, width, std::max(0, static_cast<int>(client.bottom) - top - margin), TRUE);
}

// The chart scaled to fit `area` whole, keeping its proportions.
void PictureWindow<winforms::Kit>::Paint(HDC dc, const RECT& area) const
{
    if (chart_.width <= 0 || chart_.height <= 0)
        return;
    const double scale = std::min((area.right - area.left) / chart_.width, (area.bottom - area.top) / chart_.height);
    const auto at = [scale](double units) { return static_cast<int>(std::lround(units * scale)); };
    const bool highContrast = HighContrast();
    for (const sunrise::ChartRect& r : chart_.rects) {
        const RECT box{at(r.x), at(r.y), at(r.x + r.width), at(r.y + r.height)};
        HBRUSH brush = CreateSolidBrush(Colour(r.ink, highContrast));
        FillRect(dc, &box, brush);
        DeleteObject(brush);
    }
    for (const sunrise::ChartLine& l : chart_.lines) {
        const int thickness = std::max(1, at(sunrise::StrokeOf(l.ink)));
        HPEN pen = CreatePen(PS_SOLID, thickness, Colour(l.ink, highContrast));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, at(l.x1), at(l.y1), nullptr);
        LineTo(dc, at(l.x2), at(l.y2));
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    HFONT font = CreateFontW(-std::max(1, at(chart_.fontSize)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(sunrise::ChartInk::Text, highContrast));
    for (const sunrise::ChartText& t : chart_.texts) {
        const UINT align = t.anchor == sunrise::TextAnchor::Start    ? TA_LEFT
                           : t.anchor == sunrise::TextAnchor::Middle ? TA_CENTER
                                                                     : TA_RIGHT;
        SetTextAlign(dc, align | TA_BASELINE);
        const std::wstring text = winforms::WideFromUtf8(t.text);
        TextOutW(dc, at(t.x), at(t.y), text.c_str(), static_cast<int>(text.size()));
    }
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

LRESULT CALLBACK PictureWindow<winforms::Kit>::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PictureWindow* self = Of(window);
    if (self) {
        switch (message) {
        case WM_SIZE:
            self->Layout();
            return 0;
        case WM_CLOSE:
            ShowWindow(window, SW_HIDE);
            return 0;
        case WM_SHOWWINDOW:
            // Hidden, the window keeps no timer; shown again, it is made anew and waits.
            if (!wParam)
                KillTimer(window, kMinuteTimer);
            break;
        case WM_TIMER:
            if (wParam == kMinuteTimer) {
                self->Refresh();
                self->WaitForNextMinute();
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // Coming back to the window, the words have the focus again.
            if (LOWORD(wParam) != WA_INACTIVE)
                SetFocus(self->words_);
            return 0;
        case WM_CTLCOLORSTATIC:
            // The read-only field on the window's own background, as a field to read, not a
            // greyed-out one.
            if (reinterpret_cast<HWND>(lParam) == self->words_) {
                SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK PictureWindow<winforms::Kit>::PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PRINTCLIENT) {  // drawn into a given device context (printing, a capture)
        if (PictureWindow* self = Of(window)) {
            RECT area{};
            GetClientRect(window, &area);
            // Filled by hand, since no BeginPaint erases the background on this path.
            FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_WINDOW));
            self->Paint(reinterpret_cast<HDC>(wParam), area);
        }
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint run even without an object: they mark the area as painted, and
        // without them WM_PAINT would keep coming.
        HDC dc = BeginPaint(window, &paint);
        if (PictureWindow* self = Of(window)) {
            RECT area{};
            GetClientRect(window, &area);
            self->Paint(dc, area);
        }
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK PictureWindow<winforms::Kit>::WordsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PictureWindow* self = Of(window);
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        ShowWindow(self->window_, SW_HIDE);
        return 0;
    }
    // The same key press also yields a character message, which is kept from the field.
    if (message == WM_CHAR && wParam == VK_ESCAPE)
        return 0;
    // A procedure got from SetWindowLongPtrW may be a special handle, so it must be called through
    // CallWindowProcW.
    return CallWindowProcW(self->wordsSystemProc_, window, message, wParam, lParam);
}

}  // namespace almanor
