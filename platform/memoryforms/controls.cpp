#include "controls.h"

#include "platform/layout/capitals.h"

namespace memoryforms {

void Edit::Type(const std::string& text)
{
    if (Layout().readOnly)
        return;
    text_ = Layout().upperCase ? layout::Capitals(text) : text;
}

std::map<std::string, Control*> Form::BuildControls(const layout::WindowLayout&,
                                                    const std::vector<layout::ControlLayout>& controls)
{
    std::map<std::string, Control*> created;
    for (const auto& layout : controls) {
        if (layout.needsLocation)
            continue;  // nothing in memory knows where it is
        std::unique_ptr<Control> control;
        switch (layout.kind) {
        case layout::ControlKind::Label: control = std::make_unique<Label>(layout); break;
        case layout::ControlKind::Edit:
            control = std::make_unique<Edit>(layout);
            edits_.push_back(static_cast<Edit*>(control.get()));
            break;
        case layout::ControlKind::Button: control = std::make_unique<Button>(layout); break;
        case layout::ControlKind::ListBox:
            control = std::make_unique<ListBox>(layout);
            lists_.push_back(static_cast<ListBox*>(control.get()));
            break;
        }
        if (!created.emplace(layout.name, control.get()).second)
            throw layout::FormDescriptionError("two controls are named " + layout.name);
        controls_.push_back(std::move(control));
    }
    return created;
}

void Form::Reset()
{
    for (Edit* edit : edits_)
        edit->Reset();
    for (ListBox* list : lists_)
        list->Clear();
}

}  // namespace memoryforms
