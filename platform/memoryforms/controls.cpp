#include "controls.h"

#include "platform/layout/capitals.h"

namespace memoryforms {

void Edit::Type(const std::string& text)
{
    text_ = Layout().upperCase ? layout::Capitals(text) : text;
}

std::map<std::string, Control*> Form::BuildControls(const layout::WindowLayout&,
                                                    const std::vector<layout::ControlLayout>& controls)
{
    std::map<std::string, Control*> created;
    for (const auto& layout : controls) {
        std::unique_ptr<Control> control;
        switch (layout.kind) {
        case layout::ControlKind::Label: control = std::make_unique<Label>(layout); break;
        case layout::ControlKind::Edit: control = std::make_unique<Edit>(layout); break;
        case layout::ControlKind::Button: control = std::make_unique<Button>(layout); break;
        case layout::ControlKind::ListBox: control = std::make_unique<ListBox>(layout); break;
        }
        if (!created.emplace(layout.name, control.get()).second)
            throw layout::FormDescriptionError("two controls are named " + layout.name);
        controls_.push_back(std::move(control));
    }
    return created;
}

void Form::Reset()
{
    for (const auto& control : controls_) {
        if (auto* edit = dynamic_cast<Edit*>(control.get()))
            edit->Reset();
        else if (auto* list = dynamic_cast<ListBox*>(control.get()))
            list->Clear();
    }
}

}  // namespace memoryforms
