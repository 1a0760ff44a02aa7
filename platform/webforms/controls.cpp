#include "controls.h"

#include <cstdlib>
#include <utility>

#include "glue.h"

namespace webforms {

using layout::ControlKind;
using layout::ControlLayout;
using layout::FormDescriptionError;
using layout::SystemColour;

std::string Control::Text() const
{
    // The page's text is a malloc block this method must free, so it is copied first; a null
    // result reads as an empty text.
    char* text = webforms_text(handle_);
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

void Control::SetText(const std::string& text)
{
    webforms_set_text(handle_, text.c_str());
}

void Edit::SetDescription(const std::string& description)
{
    webforms_accessible(Handle(), "", description.c_str());
}

namespace {

// The controls of one kind that the browser's events reach, by their elements' handles.
template <class Kind>
std::map<int, Kind*>& ByHandle()
{
    // Each Kind gets its own map, created on first use, so a button's handle is not found among
    // the list boxes.
    static std::map<int, Kind*> controls;
    return controls;
}

template <class Kind>
Kind* FindByHandle(int handle)
{
    // Looks up with find, as operator[] would insert a null entry for an unknown handle.
    const auto found = ByHandle<Kind>().find(handle);
    return found == ByHandle<Kind>().end() ? nullptr : found->second;
}

}  // namespace

Button::Button(int handle) : Control(handle)
{
    ByHandle<Button>()[handle] = this;
}

Button::~Button()
{
    // After this a late event for the element finds null instead of a destroyed button.
    ByHandle<Button>().erase(Handle());
}

Button* Button::WithHandle(int handle)
{
    return FindByHandle<Button>(handle);
}

ListBox::ListBox(int handle) : Control(handle)
{
    ByHandle<ListBox>()[handle] = this;
}

ListBox::~ListBox()
{
    ByHandle<ListBox>().erase(Handle());
}

ListBox* ListBox::WithHandle(int handle)
{
    return FindByHandle<ListBox>(handle);
}

void ListBox::AddCommand(const layout::ListCommand& command, std::function<void()> run)
{
    // The size before push_back is the index the new command will have, so the number the page
    // sends back to RunCommand selects this function.
    webforms_list_command(Handle(), static_cast<int>(commands_.size()), command.text.c_str(), command.letter);
    commands_.push_back(std::move(run));
}

void ListBox::RunCommand(int index) const
{
    // The index comes from the page: a negative or too large one is ignored. The sign is tested
    // before the cast, which would turn -1 into a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < commands_.size())
        commands_[static_cast<std::size_t>(index)]();
}

void ListBox::Clear()
{
    webforms_list_clear(Handle());
}

void ListBox::AppendLine(const layout::ListLine& line)
{
    // The cells in order, a tab between each; a line without cells is one cell. Cells are
    // parts of the line, which holds no tab.
    std::string columns;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        if (i > 0)
            columns += '\t';
        columns.append(line.text, line.cells[i].start, line.cells[i].length);
    }
    if (line.cells.empty())
        columns = line.text;
    webforms_list_append(Handle(), line.text.c_str(), columns.c_str(), line.spoken.c_str());
}

void ListBox::BeginUpdate()
{
    webforms_list_begin_update(Handle());
}

void ListBox::EndUpdate()
{
    webforms_list_end_update(Handle());
}

namespace {

// The name the page's style sheet knows a system colour by; "" for the window's own.
const char* ColourName(SystemColour colour)
{
    switch (colour) {
    case SystemColour::BtnFace:
        return "btnface";
    case SystemColour::InfoBk:
        return "infobk";
    case SystemColour::Inherit:
        break;
    }
    return "";
}

// The name the page knows an edit field's kind of input by.
const char* InputName(layout::InputKind input)
{
    switch (input) {
    case layout::InputKind::SignedNumber:
        return "signed-number";
    case layout::InputKind::Digits:
        return "digits";
    case layout::InputKind::Text:
        break;
    }
    return "text";
}

std::unique_ptr<Control> CreateControl(int client, const ControlLayout& c)
{
    std::unique_ptr<Control> control;
    switch (c.kind) {
    case ControlKind::Label:
        control = std::make_unique<Label>(webforms_label(client, c.name.c_str(), c.text.c_str(), c.wordWrap));
        break;
    case ControlKind::Edit:
        control = std::make_unique<Edit>(
            webforms_edit(client, c.name.c_str(), c.text.c_str(), c.upperCase, InputName(c.input), c.result,
                         c.readOnly));
        break;
    case ControlKind::Button:
        control = std::make_unique<Button>(
            webforms_button(client, c.name.c_str(), c.text.c_str(), c.needsLocation, c.accessKey));
        break;
    case ControlKind::ListBox: {
        std::vector<const char*> heads;
        for (const std::string& head : c.columnHeads)
            heads.push_back(head.c_str());
        control = std::make_unique<ListBox>(
            webforms_list_box(client, c.name.c_str(), c.itemHeight, heads.data(), static_cast<int>(heads.size())));
        break;
    }
    }
    if (!control)
        throw FormDescriptionError("control " + c.name + " is of no known kind");
    webforms_place(control->Handle(), c.left, c.top, c.width, c.height, c.font.pixelHeight, c.font.bold,
                   ColourName(c.colour), c.visible);
    return control;
}

}  // namespace

// The form owns the controls; the returned pointers are valid only while it lives.
std::map<std::string, Control*> Form::BuildControls(const layout::WindowLayout& window,
                                                    const std::vector<ControlLayout>& controls)
{
    const int client = webforms_window(window.name.c_str(), window.caption.c_str(), window.width, window.height,
                                       window.font.pixelHeight, window.font.bold);
    std::map<std::string, Control*> byName;
    // Sorted by key, so the tab stops are set in ascending order whatever the order of the
    // descriptions.
    std::map<int, Control*> byTabOrder;
    for (const ControlLayout& c : controls) {
        controls_.push_back(CreateControl(client, c));
        Control* control = controls_.back().get();
        if (!byName.emplace(c.name, control).second)
            throw FormDescriptionError("two controls are named " + c.name);
        webforms_accessible(control->Handle(), c.accessibleName.c_str(), c.accessibleDescription.c_str());
        // A negative tab order keeps a control out of the sequence.
        if (c.tabOrder >= 0)
            byTabOrder[c.tabOrder] = control;
    }
    // Hidden controls keep their place in the order; Tab passes over them.
    for (const auto& [order, control] : byTabOrder)
        webforms_tab_stop(control->Handle());
    // Runs after the loop over the controls, so a line may name any of them; an unknown name
    // raises an error.
    for (const std::vector<std::string>& line : window.phoneLines) {
        std::vector<int> handles;
        for (const std::string& name : line) {
            const auto found = byName.find(name);
            if (found == byName.end())
                throw FormDescriptionError("a phone line names " + name + ", which is no control of the window");
            handles.push_back(found->second->Handle());
        }
        webforms_phone_line(client, handles.data(), static_cast<int>(handles.size()));
    }
    return byName;
}

void Form::Announce(const std::string& message)
{
    webforms_announce(message.c_str());
}

}  // namespace webforms
