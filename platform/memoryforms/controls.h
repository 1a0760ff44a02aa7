#pragma once
// A window held in memory: controls that keep their texts and rows and draw nothing. What
// the command line runs the windows' own "Calculate" on: the same description builds it, so
// every field starts with the window's default text, and the same click fills it.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/layout/form_layout.h"
#include "platform/layout/list_line.h"

namespace memoryforms {

class Control {
public:
    explicit Control(layout::ControlLayout layout) : layout_(std::move(layout)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const layout::ControlLayout& Layout() const { return layout_; }

private:
    layout::ControlLayout layout_;
};

class Label : public Control {
public:
    using Control::Control;
};

class Button : public Control {
public:
    using Control::Control;
};

// A single-line field. UTF-8 texts.
class Edit : public Control {
public:
    explicit Edit(layout::ControlLayout layout) : Control(std::move(layout)), text_(Layout().text) {}

    const std::string& Text() const { return text_; }
    // What the program writes: kept as it is.
    void SetText(std::string text) { text_ = std::move(text); }
    // What the user enters: an upper-case field turns its letters into capitals, as the
    // window's field does with typed, pasted or composed text; a read-only field takes none.
    void Type(const std::string& text);
    // Back to the text the window opens with.
    void Reset() { text_ = Layout().text; }

private:
    std::string text_;
};

// An unsorted list of text lines, appended at the end, each with its spoken words.
class ListBox : public Control {
public:
    using Row = layout::ListLine;

    using Control::Control;
    void Clear() { rows_.clear(); }
    void AppendLine(const layout::ListLine& line) { rows_.push_back(line); }
    // Nothing is drawn, so there is nothing to hold back.
    void BeginUpdate() {}
    void EndUpdate() {}

    const std::vector<Row>& Rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

class Form {
public:
    Form() = default;
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::map<std::string, Control*> BuildControls(const layout::WindowLayout& window,
                                                  const std::vector<layout::ControlLayout>& controls);

    // Every field back to its default text and the lists emptied: the window as it opens.
    void Reset();

private:
    std::vector<std::unique_ptr<Control>> controls_;
    // The same, by kind, for Reset (a batch resets the window once per line).
    std::vector<Edit*> edits_;
    std::vector<ListBox*> lists_;
};

}  // namespace memoryforms
