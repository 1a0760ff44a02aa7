#pragma once
// A program's picture on Win32: a second window, owned by the main one, with the picture's
// words (a read-only field, named for screen readers by its label, and the focus when it
// opens) above the picture, drawn from its shapes with GDI in the system's colours (a high-
// contrast scheme's too). Escape or closing hides it; it is made again from the same state
// each time it opens, and at each new minute while it is open (a window timer, killed when
// it hides). Every picture of a program (the day-and-night chart, the great-circle map) is
// shown by one of these.

#include <windows.h>

#include <functional>

#include "form.h"
#include "platform/layout/picture.h"

namespace winforms {

class PictureWindow {
public:
    explicit PictureWindow(const layout::PictureNames& names) : names_(names) {}
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    // Shows `picture` and its words, over `owner`, with the focus on the words.
    void Show(const Form& owner, const layout::Picture& picture);
    // `picture` in place of what the window showed.
    void SetPicture(const layout::Picture& picture);
    bool Visible() const { return window_ && IsWindowVisible(window_); }
    // What the window is made again from each minute while it is open.
    void SetSource(std::function<layout::Picture()> source) { source_ = std::move(source); }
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

    layout::PictureNames names_;
    HWND window_ = nullptr;
    HWND label_ = nullptr;
    HWND words_ = nullptr;
    HWND picture_ = nullptr;
    WNDPROC wordsSystemProc_ = nullptr;
    HFONT font_ = nullptr;
    layout::Picture shown_;
    std::function<layout::Picture()> source_;
};

}  // namespace winforms
