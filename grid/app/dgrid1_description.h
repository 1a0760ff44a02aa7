#pragma once
// The layout of DGrid1 as the form designer stores it: positions in pixels inside the client
// area, laid out for 96 pixels per inch; the hidden fields lie mostly beyond the client
// area. Each edit field that "Calculate" reads or writes is the core's field of its name.
// Free of any toolkit: `Kit` is the toolkit at hand.

#include "dgrid1_controls.h"
#include "grid/core/grid_calculate.h"
#include "platform/layout/form_layout.h"

namespace loxbear {

// The application title: on the task bar and the caption of the error box.
inline constexpr const char* kApplicationTitle = "Tirvane Grid to Grid";

namespace rows {

using layout::ControlKind;
using layout::ControlLayout;

inline constexpr layout::FontStyle kBold11{11, true};
inline constexpr layout::FontStyle kBold13{13, true};
inline constexpr layout::FontStyle kBold19{19, true};

inline ControlLayout Label(int left, int top, int width, int height, const char* text)
{
    ControlLayout label{{}, ControlKind::Label, left, top, width, height, -1, text, kBold11};
    label.wordWrap = true;
    return label;
}

inline ControlLayout Edit(int left, int top, int width, int height, int tabOrder, const char* text,
                          layout::FontStyle font, const char* accessibleName)
{
    ControlLayout edit{{}, ControlKind::Edit, left, top, width, height, tabOrder, text, font};
    edit.accessibleName = accessibleName;
    return edit;
}

inline ControlLayout HiddenEdit(int top, int width, int tabOrder, const char* text)
{
    ControlLayout edit{{}, ControlKind::Edit, 216, top, width, 21, tabOrder, text};
    edit.visible = false;
    return edit;
}

inline ControlLayout LocatorEdit(int top, int tabOrder, const char* text, const char* accessibleName)
{
    ControlLayout edit = Edit(8, top, 97, 32, tabOrder, text, kBold19, accessibleName);
    edit.upperCase = true;
    return edit;
}

// A field that only "Calculate" writes: the distance or the bearing.
inline ControlLayout ResultEdit(int left, int top, int width, int height, int tabOrder, layout::FontStyle font,
                                const char* accessibleName)
{
    ControlLayout edit = Edit(left, top, width, height, tabOrder, "", font, accessibleName);
    edit.result = true;
    return edit;
}

// The long path's line below the window's results, in its free space (the hidden fields lie
// further right), after every other control in the tab order; read, never typed into.
inline ControlLayout LongPathLine()
{
    ControlLayout line = ResultEdit(8, 136, 148, 20, 9, {}, "Long path");
    line.readOnly = true;
    return line;
}

// Beside the long path's line: the first locator from where the device is, on the pages.
inline ControlLayout UseMyLocation()
{
    ControlLayout button{{}, ControlKind::Button, 162, 135, 88, 22, 10, "Use my location"};
    button.needsLocation = true;
    button.accessibleDescription = "sets the 1st Grid to the locator of where this device is";
    return button;
}

// In the free space right of the distance's label, below the bearing's: the great-circle
// map of the latest result, in the program's picture window; last in the tab order.
inline ControlLayout MapButton()
{
    ControlLayout button{{}, ControlKind::Button, 188, 100, 56, 25, 11, "Map"};
    button.accessKey = 'M';
    button.accessibleDescription = "shows the great-circle map of the latest result";
    return button;
}

}  // namespace rows

template <class Kit>
using DGrid1Description = layout::FormDescription<DGrid1Controls<Kit>, grid::GridField>;

template <class Kit>
DGrid1Description<Kit> DescribeDGrid1()
{
    using R = layout::Rows<DGrid1Controls<Kit>, grid::GridField>;
    using namespace rows;
    layout::WindowLayout window{"DGrid1", "Tirvane Grid to Grid", 188, 136, 262, 194};
    // On a phone: the two locators, where the device is, Calculate, then the results, the
    // long path below them, the map last.
    window.phoneLines = {{"Edit4", "Edit7"}, {"Button2"}, {"Button1"}, {"Edit3", "Edit8"}, {"Edit9"}, {"Button3"}};
    return {
        window,
        {
            LAYOUT_CONTROL(R, Label1, Label(112, 8, 24, 26, "1st Grid")),
            LAYOUT_CONTROL(R, Label2, Label(112, 48, 26, 26, "2nd Grid")),
            LAYOUT_CONTROL(R, Label3, Label(112, 96, 69, 26, "Distance in kilometers")),
            LAYOUT_CONTROL(R, Label4, Label(200, 48, 49, 39, "Bearing from G1 to G2")),
            LAYOUT_CONTROL(R, Button1, ControlLayout{{}, ControlKind::Button, 152, 8, 75, 25, 0, "Calculate"}),
            LAYOUT_FIELD(R, Edit1, HiddenEdit(136, 65, 1, "33.01")),
            LAYOUT_FIELD(R, Edit2, HiddenEdit(160, 65, 2, "96.892")),
            LAYOUT_FIELD(R, Edit4, LocatorEdit(8, 3, "EM13NA", "1st Grid")),
            LAYOUT_FIELD(R, Edit5, HiddenEdit(184, 65, 4, "Edit5")),
            LAYOUT_FIELD(R, Edit6, HiddenEdit(208, 73, 5, "Edit6")),
            LAYOUT_FIELD(R, Edit7, LocatorEdit(48, 6, "JO01UB", "2nd Grid")),
            LAYOUT_FIELD(R, Edit3, ResultEdit(152, 48, 41, 24, 7, kBold13, "Bearing from G1 to G2")),
            LAYOUT_FIELD(R, Edit8, ResultEdit(16, 96, 89, 32, 8, kBold19, "Distance in kilometers")),
            LAYOUT_CONTROL(R, Edit9, LongPathLine()),
            LAYOUT_CONTROL(R, Button2, UseMyLocation()),
            LAYOUT_CONTROL(R, Button3, MapButton()),
        },
    };
}

}  // namespace loxbear
