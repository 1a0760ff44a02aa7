#pragma once
// The layout of DGrid1 as the form designer stores it: positions in pixels inside the client
// area, laid out for 96 pixels per inch; the hidden fields lie mostly beyond the client
// area. And which member holds each field that "Calculate" reads or writes. Free of any
// toolkit: `Form` is the window class of the toolkit at hand, with the members the grid
// form declares.

#include <vector>

#include "grid/core/grid_calculate.h"
#include "platform/layout/form_layout.h"

namespace loxbear {

// The application title: on the task bar and the caption of the error box.
inline constexpr const char* kApplicationTitle = "Tirvane Grid to Grid";

namespace layout {

using forms::ControlKind;
using forms::ControlLayout;

inline constexpr forms::FontStyle kBold11{11, true};
inline constexpr forms::FontStyle kBold13{13, true};
inline constexpr forms::FontStyle kBold19{19, true};

inline ControlLayout Label(const char* name, int left, int top, int width, int height, const char* text)
{
    ControlLayout label{name, ControlKind::Label, left, top, width, height, -1, text, kBold11};
    label.wordWrap = true;
    return label;
}

inline ControlLayout Edit(const char* name, int left, int top, int width, int height, int tabOrder,
                          const char* text, forms::FontStyle font, const char* accessibleName)
{
    ControlLayout edit{name, ControlKind::Edit, left, top, width, height, tabOrder, text, font};
    edit.accessibleName = accessibleName;
    return edit;
}

inline ControlLayout HiddenEdit(const char* name, int top, int width, int tabOrder, const char* text)
{
    ControlLayout edit{name, ControlKind::Edit, 216, top, width, 21, tabOrder, text};
    edit.visible = false;
    return edit;
}

inline ControlLayout LocatorEdit(const char* name, int top, int tabOrder, const char* text,
                                 const char* accessibleName)
{
    ControlLayout edit = Edit(name, 8, top, 97, 32, tabOrder, text, kBold19, accessibleName);
    edit.upperCase = true;
    return edit;
}

}  // namespace layout

template <class Form>
forms::FormDescription<Form> DGrid1Description()
{
    using forms::Bind;
    using namespace layout;
    return {
        {"DGrid1", "Tirvane Grid to Grid", 188, 136, 262, 194},
        {
            Bind(&Form::Label1, Label("Label1", 112, 8, 24, 26, "1st Grid")),
            Bind(&Form::Label2, Label("Label2", 112, 48, 26, 26, "2nd Grid")),
            Bind(&Form::Label3, Label("Label3", 112, 96, 69, 26, "Distance in kilometers")),
            Bind(&Form::Label4, Label("Label4", 200, 48, 49, 39, "Bearing from G1 to G2")),
            Bind(&Form::Button1, ControlLayout{"Button1", ControlKind::Button, 152, 8, 75, 25, 0, "Calculate"}),
            Bind(&Form::Edit1, HiddenEdit("Edit1", 136, 65, 1, "33.01")),
            Bind(&Form::Edit2, HiddenEdit("Edit2", 160, 65, 2, "96.892")),
            Bind(&Form::Edit4, LocatorEdit("Edit4", 8, 3, "EM13NA", "1st Grid")),
            Bind(&Form::Edit5, HiddenEdit("Edit5", 184, 65, 4, "Edit5")),
            Bind(&Form::Edit6, HiddenEdit("Edit6", 208, 73, 5, "Edit6")),
            Bind(&Form::Edit7, LocatorEdit("Edit7", 48, 6, "JO01UB", "2nd Grid")),
            Bind(&Form::Edit3, Edit("Edit3", 152, 48, 41, 24, 7, "", kBold13, "Bearing from G1 to G2")),
            Bind(&Form::Edit8, Edit("Edit8", 16, 96, 89, 32, 8, "", kBold19, "Distance in kilometers")),
        },
    };
}

// The member behind each field of the grid core's field view.
template <class Form>
std::vector<forms::FieldMember<Form, grid::GridField>> DGrid1Fields()
{
    using grid::GridField;
    return {
        {GridField::Edit1, &Form::Edit1}, {GridField::Edit2, &Form::Edit2}, {GridField::Edit3, &Form::Edit3},
        {GridField::Edit4, &Form::Edit4}, {GridField::Edit5, &Form::Edit5}, {GridField::Edit6, &Form::Edit6},
        {GridField::Edit7, &Form::Edit7}, {GridField::Edit8, &Form::Edit8},
    };
}

}  // namespace loxbear
