#pragma once
// The controls of a window in the browser: each is one element of the page, known by its
// handle. Their texts are UTF-8.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/layout/form_layout.h"
#include "platform/layout/list_command.h"
#include "platform/layout/list_line.h"
#include "platform/layout/location.h"

namespace webforms {

class Control {
public:
    explicit Control(int handle) : handle_(handle) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int Handle() const { return handle_; }
    std::string Text() const;
    void SetText(const std::string& text);

private:
    int handle_;
};

class Label : public Control {
public:
    using Control::Control;
};

class Edit : public Control {
public:
    using Control::Control;
    // What a screen reader adds to the field's name when asked for more.
    void SetDescription(const std::string& description);
};

class Button : public Control {
public:
    explicit Button(int handle);
    ~Button() override;
    std::function<void()> OnClick;
    // A button that asks where the device is: told the position, or why there is none.
    std::function<void(const layout::Located&)> OnLocated;

    // The button whose element was clicked, if it is still there.
    static Button* WithHandle(int handle);
};

// An unsorted list of text lines, appended at the end; a screen reader hears each row by its
// words. Ctrl+C, Ctrl+Insert or Copy in its menu copies all its rows (the browser's side
// does it).
class ListBox : public Control {
public:
    explicit ListBox(int handle);
    ~ListBox() override;
    void Clear();
    // The line's cells become the row's cells, with the spaces between them kept.
    void AppendLine(const layout::ListLine& line);
    // Rows appended in between join the page at once, at the end.
    void BeginUpdate();
    void EndUpdate();

    // Told how many rows were copied.
    std::function<void(std::size_t rows)> OnCopied;
    // A command of the window's in the list's menu after Copy, and its key.
    void AddCommand(const layout::ListCommand& command, std::function<void()> run);
    // The command the page says was chosen.
    void RunCommand(int index) const;
    // The list whose element was copied from, if it is still there.
    static ListBox* WithHandle(int handle);

private:
    std::vector<std::function<void()>> commands_;
};

// A main window: a frame with its caption, and the client area its controls are placed in,
// scaled as a whole when the page is narrower.
class Form {
public:
    Form() = default;
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::map<std::string, Control*> BuildControls(const layout::WindowLayout& window,
                                                  const std::vector<layout::ControlLayout>& controls);
    // Has a screen reader say `message` once, without moving the focus.
    void Announce(const std::string& message);

private:
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace webforms
