#pragma once
// The day-and-night picture on Win32: a second window, owned by the main one, with the run's
// common hours in words (a read-only field, named for screen readers by its label, and the
// focus when it opens) above the picture, drawn with GDI in the system's colours (a high-
// contrast scheme's too). Escape or closing hides it; it is made again from the same state
// each time it opens, and at each new minute while it is open (a window timer, killed when
// it hides).

#include <windows.h>

#include <functional>

#include "platform/winforms/kit.h"
#include "sunrise/app/day_and_night.h"

namespace almanor {

template <>
class PictureWindow<winforms::Kit> {
public:
    PictureWindow() = default;
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    // Shows `chart` and its words, over `owner`, with the focus on the words.
    void Show(const winforms::Form& owner, const sunrise::DayNightChart& chart);
    // `chart` in place of what the window showed.
    void SetChart(const sunrise::DayNightChart& chart);
    bool Visible() const { return window_ && IsWindowVisible(window_); }
    // What the window is made again from each minute while it is open.
    void SetSource(std::function<sunrise::DayNightChart()> source) { source_ = std::move(source); }
    // Made again from the source now, the words' selection kept: what each new minute does.
    void Refresh();
    // The timer that waits for the next minute while the window is shown.
    static constexpr UINT_PTR kMinuteTimer = 1;

    HWND Handle() const { return window_; }
    HWND WordsField() const { return words_; }
    HWND Picture() const { return picture_; }

private:
    void Create(HWND owner);
    void Layout();
    void WaitForNextMinute();
    void Paint(HDC dc, const RECT& area) const;
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WordsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    HWND label_ = nullptr;
    HWND words_ = nullptr;
    HWND picture_ = nullptr;
    WNDPROC wordsSystemProc_ = nullptr;
    HFONT font_ = nullptr;
    sunrise::DayNightChart chart_;
    std::function<sunrise::DayNightChart()> source_;
};

}  // namespace almanor
