#pragma once
// The standard Windows controls the windows are made of (STATIC, EDIT, BUTTON, LISTBOX),
// each created from its row of the window's description. Each control's window passes its
// messages through the control first, which answers what it knows better than the system
// class: typed capitals, and what a screen reader asks.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/layout/form_layout.h"
#include "platform/layout/list_command.h"
#include "platform/layout/list_line.h"

namespace winforms {

class Control {
public:
    explicit Control(layout::ControlLayout layout) : layout_(std::move(layout)) {}
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Creates the control's window as a child of `parent`, hidden when so described.
    void Create(HWND parent, int id);
    HWND Handle() const { return handle_; }
    const layout::ControlLayout& Layout() const { return layout_; }

    std::wstring Text() const;
    void SetText(const std::wstring& text);

    // The control behind a window this layer created, or null (also once it is destroyed).
    static Control* Of(HWND window);

protected:
    virtual const wchar_t* ClassName() const = 0;
    virtual DWORD Style() const = 0;
    virtual DWORD ExtendedStyle() const { return 0; }
    // A message for the control's window: true when answered here (with `result`), false to
    // leave it to the system's class.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    LRESULT CallSystemClass(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    layout::ControlLayout layout_;
    HWND handle_ = nullptr;
    WNDPROC systemProc_ = nullptr;
};

class Label : public Control {
public:
    using Control::Control;

protected:
    const wchar_t* ClassName() const override { return L"STATIC"; }
    DWORD Style() const override;
};

// A single-line edit field. An upper-case field turns letters into capitals as they are
// typed or pasted; a text the program writes stays as written. A screen reader is given its
// description (its unit and sign convention, or which pair a result belongs to).
class Edit : public Control {
public:
    explicit Edit(layout::ControlLayout layout);

    const std::string& Description() const { return description_; }
    // A changed description is announced to screen readers that follow the field.
    void SetDescription(const std::string& utf8);

protected:
    const wchar_t* ClassName() const override { return L"EDIT"; }
    DWORD Style() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::string description_;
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

// An unsorted list of text lines. A screen reader hears each row in the words it was
// appended with, and follows the current row as the keys move it. Ctrl+C, Ctrl+Insert or
// Copy in its context menu copies all its rows, one per line.
class ListBox : public Control {
public:
    using Control::Control;
    void Clear();
    // Rows appended in between are drawn once, at the end: a list that repaints itself for
    // every row takes a tenth of a second for a month's table.
    void BeginUpdate();
    void EndUpdate();
    bool Drawing() const { return drawing_; }
    // Appends a line (UTF-8) at the end, with the words a screen reader says for it when
    // they differ from the line; a refused line raises EOutOfResources.
    void AppendLine(const layout::ListLine& line);
    int Count() const;
    std::wstring Line(int index) const;
    // What a screen reader says for the row at `index`.
    std::wstring SpokenLine(int index) const;

    // The selection moved (the window passes on the list's notification).
    void SelectionChanged();

    // Puts every row on the clipboard, one per line (an empty list leaves the clipboard as it
    // was), then tells OnCopied how many.
    void CopyRows();
    std::function<void(std::size_t rows)> OnCopied;

    // A command of the window's in the context menu after Copy, and its key.
    void AddCommand(const layout::ListCommand& command, std::function<void()> run);

protected:
    const wchar_t* ClassName() const override { return L"LISTBOX"; }
    DWORD Style() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ReportFocusedRow();
    void ShowContextMenu(LPARAM where);

    // The command whose key `key` is (with Ctrl held), or null.
    const std::function<void()>* CommandOfKey(WPARAM key) const;
    // Whether `character` is what Ctrl+C or a command's key types, which would otherwise send
    // the list looking for a row that begins with it.
    bool IsKeysCharacter(WPARAM character) const;

    struct Command {
        layout::ListCommand command;
        std::function<void()> run;
    };
    std::vector<std::wstring> spoken_;
    std::vector<Command> commands_;
    bool drawing_ = true;
};

}  // namespace winforms
