// The layout of DGrid1 as the form designer stores it: positions in pixels inside the client
// area, laid out for 96 pixels per inch. The hidden fields lie mostly beyond the client area.

#include "platform/forms/form_description.h"
#include "tdgrid1.h"

namespace {

using forms::ControlKind;
using forms::ControlLayout;

constexpr forms::FontStyle kBold11{11, true};
constexpr forms::FontStyle kBold13{13, true};
constexpr forms::FontStyle kBold19{19, true};

ControlLayout Label(const char* name, int left, int top, int width, int height, const char* text)
{
    // The tab order of -1 keeps labels out of the 0 to 8 sequence used by the button and the
    // edits. Wrapping is needed because the boxes are narrow: "1st Grid" has only 24 pixels of
    // width.
    ControlLayout layout{name, ControlKind::Label, left, top, width, height, -1, QString::fromLatin1(text), kBold11};
    layout.wordWrap = true;
    return layout;
}

// The accessible name repeats the text of the label beside the field, because an edit has no
// caption of its own for a screen reader to announce.
ControlLayout Edit(const char* name, int left, int top, int width, int height, int tabOrder, const char* text,
                 forms::FontStyle font, const char* accessibleName)
{
    ControlLayout layout{name, ControlKind::Edit, left, top, width, height, tabOrder, QString::fromLatin1(text), font};
    layout.accessibleName = QString::fromLatin1(accessibleName);
    return layout;
}

ControlLayout HiddenEdit(const char* name, int top, int width, int tabOrder, const char* text)
{
    // Hidden fields share their left edge and height, and take no font, so they keep the layout's
    // default one.
    ControlLayout layout{name, ControlKind::Edit, 216, top, width, 21, tabOrder, QString::fromLatin1(text)};
    // Position alone would not hide them: Edit1 starts at 216, 136, which is still inside the 262
    // by 194 form.
    layout.visible = false;
    return layout;
}

// Both locators share one left edge, size and font, so a change here keeps them aligned; only the
// top differs.
ControlLayout LocatorEdit(const char* name, int top, int tabOrder, const char* text, const char* accessibleName)
{
    ControlLayout layout = Edit(name, 8, top, 97, 32, tabOrder, text, kBold19, accessibleName);
    layout.upperCase = true;
    return layout;
}

forms::FormLayout MakeDescription()
{
    forms::FormLayout form{"DGrid1", QStringLiteral("Tirvane Grid to Grid"), 188, 136, 262, 194, {}, {}};
    ControlLayout calculate{"Button1", ControlKind::Button, 152, 8, 75, 25, 0, QStringLiteral("Calculate")};
    // Tab orders must stay distinct across the button and the edits. Hidden fields hold 1, 2, 4
    // and 5, so Tab visits Calculate (0), the first locator (3), the second (6), the bearing (7)
    // and the distance (8).
    form.controls = {
        Label("Label1", 112, 8, 24, 26, "1st Grid"),
        Label("Label2", 112, 48, 26, 26, "2nd Grid"),
        Label("Label3", 112, 96, 69, 26, "Distance in kilometers"),
        Label("Label4", 200, 48, 49, 39, "Bearing from G1 to G2"),
        calculate,
        HiddenEdit("Edit1", 136, 65, 1, "33.01"),
        HiddenEdit("Edit2", 160, 65, 2, "96.892"),
        LocatorEdit("Edit4", 8, 3, "EM13NA", "1st Grid"),
        HiddenEdit("Edit5", 184, 65, 4, "Edit5"),
        HiddenEdit("Edit6", 208, 73, 5, "Edit6"),
        LocatorEdit("Edit7", 48, 6, "JO01UB", "2nd Grid"),
        Edit("Edit3", 152, 48, 41, 24, 7, "", kBold13, "Bearing from G1 to G2"),
        Edit("Edit8", 16, 96, 89, 32, 8, "", kBold19, "Distance in kilometers"),
    };
    return form;
}

}  // namespace

const forms::FormLayout& TDGrid1::Description()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls get the same object.
    static const forms::FormLayout description = MakeDescription();
    return description;
}
