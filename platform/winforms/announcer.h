#pragma once
// Has a screen reader speak a sentence once, without moving the focus: an empty-sized label
// of the window, a polite live region, takes the sentence as its name and tells that it
// changed (NVDA speaks a live region's name on that event); where the system has UI
// Automation notifications (Windows 10 1709 and later), the sentence is raised as one too.

#include <windows.h>

#include <string>

namespace winforms {

class Announcer {
public:
    // Creates the label in `form`; nothing is drawn and Tab never reaches it.
    void Create(HWND form);
    void Say(const std::string& utf8);
    HWND Handle() const { return label_; }

private:
    HWND label_ = nullptr;
};

}  // namespace winforms
