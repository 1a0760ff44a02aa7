#pragma once
// Builds a window from its description on whichever toolkit its controls are declared over:
// the toolkit's kit creates the controls (`Kit::BuildControls`), then every row fills its
// member, and every field of the program's core finds its edit control. A description that
// does not fit fails here, at construction, in every build type.

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "form_layout.h"

namespace layout {

// The edit control behind each field of a program's core. `Field` is an enumeration whose
// last enumerator, `Count`, is not a field but says how many there are.
template <class Kit, class Field>
class FieldControls {
public:
    using Edit = typename Kit::Edit;

    Edit& operator[](Field field) const
    {
        Edit* edit = edits_.at(Index(field));
        if (!edit)
            throw FormDescriptionError("field " + std::to_string(Index(field)) + " of the window has no edit control");
        return *edit;
    }

    void Set(Field field, Edit* edit)
    {
        Edit*& slot = edits_.at(Index(field));
        if (slot)
            throw FormDescriptionError("field " + std::to_string(Index(field)) + " has two edit controls");
        slot = edit;
    }

    // Every field has its control.
    void CheckComplete() const
    {
        for (std::size_t i = 0; i < edits_.size(); ++i)
            (*this)[static_cast<Field>(i)];
    }

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

    std::array<Edit*, static_cast<std::size_t>(Field::Count)> edits_{};
};

// Creates the described controls in `window`, fills the members of `controls` (usually the
// same object) and gives back the edit control of each field of the core.
template <class Controls, class Field>
FieldControls<typename Controls::Kit, Field> BuildForm(typename Controls::Kit::Window& window,
                                                       std::type_identity_t<Controls>& controls,
                                                       const FormDescription<Controls, Field>& description)
{
    using Kit = typename Controls::Kit;
    std::vector<ControlLayout> layouts;
    layouts.reserve(description.controls.size());
    for (const auto& row : description.controls)
        layouts.push_back(row.layout);
    const auto created = Kit::BuildControls(window, description.window, layouts);
    FieldControls<Kit, Field> fields;
    for (const auto& row : description.controls) {
        const auto found = created.find(row.layout.name);
        if (found == created.end()) {
            if (row.layout.needsLocation)
                continue;  // this kit cannot ask where the device is: the member stays null
            throw FormDescriptionError("control " + row.layout.name + " was not created");
        }
        typename Kit::Control* control = found->second;
        row.bind(controls, control);
        if (row.field)
            fields.Set(*row.field, dynamic_cast<typename Kit::Edit*>(control));
    }
    fields.CheckComplete();
    return fields;
}

}  // namespace layout
