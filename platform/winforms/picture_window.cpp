#include "picture_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <vector>

#include "dpi.h"
#include "fonts.h"
#include "platform/runtime/utc_clock.h"
#include "text.h"

namespace winforms {

namespace {

constexpr wchar_t kWindowClass[] = L"TirvanePicture";
constexpr wchar_t kPictureClass[] = L"TirvanePictureArea";
constexpr int kMargin = 8;       // design pixels around and between the parts
constexpr int kLabelHeight = 14;
constexpr int kWordsHeight = 96;  // about seven lines
constexpr layout::FontStyle kFont{11, false};

PictureWindow* Of(HWND window)
{
    return reinterpret_cast<PictureWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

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
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kPictureClass;
    RegisterClassExW(&windowClass);
    registered = true;
}

bool HighContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

// The system's colours; the colours that tell things apart and the quiet areas keep the
// picture's own (orange, blue, vermillion, greys), which differ in grey and for colour-blind
// eyes, except under a high-contrast scheme, which gives its own.
COLORREF Colour(const layout::Paint& paint, bool highContrast)
{
    const COLORREF own = RGB(paint.own.red, paint.own.green, paint.own.blue);
    switch (paint.role) {
    case layout::Role::Base: return GetSysColor(COLOR_WINDOW);
    case layout::Role::Text: return GetSysColor(COLOR_WINDOWTEXT);
    case layout::Role::Grid: return GetSysColor(COLOR_GRAYTEXT);
    case layout::Role::Shade: return highContrast ? GetSysColor(COLOR_GRAYTEXT) : own;
    case layout::Role::AccentA:
    case layout::Role::Mark: return highContrast ? GetSysColor(COLOR_HIGHLIGHT) : own;
    case layout::Role::AccentB: return highContrast ? GetSysColor(COLOR_HOTLIGHT) : own;
    case layout::Role::Own: return highContrast ? GetSysColor(COLOR_WINDOWTEXT) : own;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

// An area's brush: solid, or where what lies under it shows through (GDI draws no
// see-through fill), hatched in its colour.
HBRUSH AreaBrush(const layout::Paint& paint, bool highContrast)
{
    const COLORREF colour = Colour(paint, highContrast);
    return paint.opacity < 1 ? CreateHatchBrush(HS_BDIAGONAL, colour) : CreateSolidBrush(colour);
}

// The words with the field's line breaks.
std::wstring FieldText(const std::string& words)
{
    std::wstring text;
    for (wchar_t c : WideFromUtf8(words)) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

}  // namespace

PictureWindow::~PictureWindow()
{
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (font_)
        DeleteObject(font_);
}

void PictureWindow::Create(HWND owner)
{
    RegisterClasses();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const int dpi = DpiOf(owner);
    window_ = CreateWindowExW(0, kWindowClass, WideFromUtf8(names_.caption).c_str(),
                              WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, Scaled(640, dpi),
                              Scaled(720, dpi), owner, nullptr, instance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    // The label just before the field is its name for a screen reader.
    label_ = CreateWindowExW(0, L"STATIC", WideFromUtf8(names_.words).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window_,
                             nullptr, instance, nullptr);
    words_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                 ES_AUTOVSCROLL,
                             0, 0, 0, 0, window_, nullptr, instance, nullptr);
    SetWindowLongPtrW(words_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    wordsSystemProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(words_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WordsProc)));
    picture_ = CreateWindowExW(0, kPictureClass, WideFromUtf8(names_.picture).c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_, nullptr,
                               instance, nullptr);
    SetWindowLongPtrW(picture_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(picture_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PictureProc));
    font_ = WindowFont(kFont, dpi);
    SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(words_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    Layout();
}

void PictureWindow::Show(const Form& owner, const layout::Picture& picture)
{
    if (!window_)
        Create(owner.Handle());
    SetPicture(picture);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(words_);
    WaitForNextMinute();
}

void PictureWindow::WaitForNextMinute()
{
    SetTimer(window_, kMinuteTimer, static_cast<UINT>(runtime::MillisecondsToNextMinute()), nullptr);
}

void PictureWindow::Refresh()
{
    if (!source_ || !window_)
        return;
    layout::Picture picture = source_();
    if (picture.description == shown_.description) {
        shown_ = std::move(picture);
        InvalidateRect(picture_, nullptr, TRUE);
        return;
    }
    // A reader in the middle of the words keeps their place.
    DWORD start = 0, end = 0;
    SendMessageW(words_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SetPicture(picture);
    SendMessageW(words_, EM_SETSEL, start, end);
}

void PictureWindow::SetPicture(const layout::Picture& picture)
{
    shown_ = picture;
    if (!window_)
        return;
    SetWindowTextW(words_, FieldText(picture.description).c_str());
    InvalidateRect(picture_, nullptr, TRUE);
}

void PictureWindow::Layout()
{
    RECT client{};
    GetClientRect(window_, &client);
    const int dpi = DpiOf(window_);
    const int margin = Scaled(kMargin, dpi);
    const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
    int top = margin;
    MoveWindow(label_, margin, top, width, Scaled(kLabelHeight, dpi), TRUE);
    top += Scaled(kLabelHeight, dpi);
    MoveWindow(words_, margin, top, width, Scaled(kWordsHeight, dpi), TRUE);
    top += Scaled(kWordsHeight, dpi) + margin;
    MoveWindow(picture_, margin, top, width, std::max(0, static_cast<int>(client.bottom) - top - margin), TRUE);
}

// The picture scaled to fit `area` whole, keeping its proportions.
void PictureWindow::Paint(HDC dc, const RECT& area) const
{
    if (shown_.width <= 0 || shown_.height <= 0)
        return;
    const double scale = std::min((area.right - area.left) / shown_.width, (area.bottom - area.top) / shown_.height);
    const auto at = [scale](double units) { return static_cast<int>(std::lround(units * scale)); };
    const auto point = [&at](const layout::PicturePoint& p) { return POINT{at(p.x), at(p.y)}; };
    const bool highContrast = HighContrast();
    HFONT font = CreateFontW(-std::max(1, at(shown_.fontSize)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    const HGDIOBJ oldFont = SelectObject(dc, font);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetPolyFillMode(dc, ALTERNATE);  // a ring inside another is a hole
    // A line `width` units wide (at least a pixel), dashed 8 units on and 5 off as in the SVG.
    const auto pen = [&](const layout::Shape& shape) {
        LOGBRUSH brush{BS_SOLID, Colour(shape.paint, highContrast), 0};
        const DWORD width = static_cast<DWORD>(std::max(1, at(shape.width)));
        if (!shape.dashed)
            return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, width, &brush, 0, nullptr);
        const DWORD dashes[] = {static_cast<DWORD>(std::max(1, at(8))), static_cast<DWORD>(std::max(1, at(5)))};
        return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, width, &brush, 2, dashes);
    };
    for (const layout::Shape& shape : shown_.shapes) {
        switch (shape.kind) {
        case layout::Shape::Kind::Area: {
            std::vector<POINT> points;
            std::vector<INT> counts;
            for (const auto& ring : shape.rings) {
                for (const layout::PicturePoint& p : ring)
                    points.push_back(point(p));
                counts.push_back(static_cast<INT>(ring.size()));
            }
            if (counts.empty())
                break;
            HBRUSH brush = AreaBrush(shape.paint, highContrast);
            SelectObject(dc, brush);
            SelectObject(dc, GetStockObject(NULL_PEN));
            PolyPolygon(dc, points.data(), counts.data(), static_cast<int>(counts.size()));
            SelectObject(dc, GetStockObject(NULL_BRUSH));
            DeleteObject(brush);
            break;
        }
        case layout::Shape::Kind::Stroke: {
            std::vector<POINT> points;
            for (const layout::PicturePoint& p : shape.points)
                points.push_back(point(p));
            HPEN line = pen(shape);
            SelectObject(dc, line);
            Polyline(dc, points.data(), static_cast<int>(points.size()));
            SelectObject(dc, GetStockObject(NULL_PEN));
            DeleteObject(line);
            break;
        }
        case layout::Shape::Kind::Circle: {
            const RECT box{at(shape.centre.x - shape.radius), at(shape.centre.y - shape.radius),
                           at(shape.centre.x + shape.radius), at(shape.centre.y + shape.radius)};
            HGDIOBJ made = shape.filled ? static_cast<HGDIOBJ>(AreaBrush(shape.paint, highContrast))
                                        : static_cast<HGDIOBJ>(pen(shape));
            SelectObject(dc, made);
            Ellipse(dc, box.left, box.top, box.right, box.bottom);
            SelectObject(dc, GetStockObject(shape.filled ? NULL_BRUSH : NULL_PEN));
            DeleteObject(made);
            break;
        }
        case layout::Shape::Kind::Text: {
            const UINT align = shape.anchor == layout::Anchor::Start    ? TA_LEFT
                               : shape.anchor == layout::Anchor::Middle ? TA_CENTER
                                                                        : TA_RIGHT;
            SetTextAlign(dc, align | TA_BASELINE);
            SetTextColor(dc, Colour(shape.paint, highContrast));
            const std::wstring text = WideFromUtf8(shape.text);
            TextOutW(dc, at(shape.centre.x), at(shape.centre.y), text.c_str(), static_cast<int>(text.size()));
            break;
        }
        }
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

LRESULT CALLBACK PictureWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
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

LRESULT CALLBACK PictureWindow::PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PRINTCLIENT) {  // drawn into a given device context (printing, a capture)
        if (PictureWindow* self = Of(window)) {
            RECT area{};
            GetClientRect(window, &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_WINDOW));
            self->Paint(reinterpret_cast<HDC>(wParam), area);
        }
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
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

LRESULT CALLBACK PictureWindow::WordsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PictureWindow* self = Of(window);
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        ShowWindow(self->window_, SW_HIDE);
        return 0;
    }
    if (message == WM_CHAR && wParam == VK_ESCAPE)
        return 0;
    return CallWindowProcW(self->wordsSystemProc_, window, message, wParam, lParam);
}

}  // namespace winforms
