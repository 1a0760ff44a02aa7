#pragma once
// A top-level window built from its description (platform/layout/form_layout.h) on plain
// Win32: the controls created in tab order, named as described, and laid out for the
// monitor's density whenever it changes.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "announcer.h"
#include "controls.h"
#include "platform/layout/form_layout.h"

namespace winforms {

class Form {
public:
    Form() = default;
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    HWND Handle() const { return handle_; }
    int Dpi() const { return dpi_; }
    void Show();

    // Creates the window and its controls; gives back each control by its name.
    std::map<std::string, Control*> BuildControls(const layout::WindowLayout& window,
                                                  const std::vector<layout::ControlLayout>& controls);

    // Called when the user changes the regional settings (the system tells every window).
    std::function<void()> OnRegionalSettingsChanged;
    // Closing this window ends the program's message loop (the main form's).
    void QuitWhenClosed() { quitsWhenClosed_ = true; }

    // Has a screen reader speak `utf8` once, without moving the focus.
    void Announce(const std::string& utf8) { announcer_.Say(utf8); }
    // The label whose name is the last sentence announced.
    HWND AnnouncementLabel() const { return announcer_.Handle(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Places every control and sets its font for `dpi` pixels per inch.
    void ApplyLayout(int dpi);
    HFONT FontFor(const layout::FontStyle& style);
    void DeleteFonts();
    Control* ControlOf(HWND window) const;

    HWND handle_ = nullptr;
    int dpi_ = 96;
    layout::WindowLayout window_{};
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::pair<int, bool>, HFONT> fonts_;  // by design pixel height and weight
    HWND lastFocus_ = nullptr;
    bool quitsWhenClosed_ = false;
    Announcer announcer_;
};

}  // namespace winforms
