#pragma once
// The standard Windows controls the windows are made of (STATIC, EDIT, BUTTON, LISTBOX),
// each created from its row of the window's description.

#include <windows.h>

#include <functional>
#include <string>

#include "platform/layout/form_layout.h"

namespace winforms {

class Control {
public:
    explicit Control(layout::ControlLayout layout) : layout_(std::move(layout)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Creates the control's window as a child of `parent`, hidden when so described.
    void Create(HWND parent, int id);
    HWND Handle() const { return handle_; }
    const layout::ControlLayout& Layout() const { return layout_; }

    std::wstring Text() const;
    void SetText(const std::wstring& text);

protected:
    virtual const wchar_t* ClassName() const = 0;
    virtual DWORD Style() const = 0;
    virtual DWORD ExtendedStyle() const { return 0; }
    virtual void Created() {}

private:
    layout::ControlLayout layout_;
    HWND handle_ = nullptr;
};

class Label : public Control {
public:
    using Control::Control;

protected:
    const wchar_t* ClassName() const override { return L"STATIC"; }
    DWORD Style() const override;
};

// A single-line edit field. An upper-case field turns letters into capitals as they are
// typed or pasted; a text the program writes stays as written.
class Edit : public Control {
public:
    using Control::Control;

protected:
    const wchar_t* ClassName() const override { return L"EDIT"; }
    DWORD Style() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void Created() override;

private:
    static LRESULT CALLBACK UpperCaseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    WNDPROC editProc_ = nullptr;
};

// A push button, never the window's default button.
class Button : public Control {
public:
    using Control::Control;
    std::function<void()> OnClick;

protected:
    const wchar_t* ClassName() const override { return L"BUTTON"; }
    DWORD Style() const override;
};

// An unsorted list of text lines.
class ListBox : public Control {
public:
    using Control::Control;
    void Clear();
    // Appends a line (UTF-8) at the end; a refused line raises EOutOfResources. The words a
    // screen reader would say for it are not handed to Windows' screen readers yet: they
    // read the line as drawn.
    void AppendLine(const std::string& line, const std::string& spoken = {});
    int Count() const;
    std::wstring Line(int index) const;

protected:
    const wchar_t* ClassName() const override { return L"LISTBOX"; }
    DWORD Style() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
};

}  // namespace winforms
