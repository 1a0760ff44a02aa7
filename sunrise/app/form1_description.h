#pragma once
// The layout of Form1 as the form designer stores it: positions in pixels inside the client
// area, laid out for 96 pixels per inch; and which member holds each field that "Calculate"
// reads or writes. Free of any toolkit: `Form` is the window class of the toolkit at hand,
// with the members the sunrise/sunset form declares.

#include <vector>

#include "platform/layout/form_layout.h"
#include "sunrise/core/sun_table_calculate.h"

namespace almanor {

// The application title: on the task bar and the caption of the error box.
inline constexpr const char* kApplicationTitle = "Sunrise/Sunset";

namespace layout {

using forms::ControlKind;
using forms::ControlLayout;

inline constexpr forms::FontStyle kBold11{11, true};

inline ControlLayout Label(const char* name, int left, int top, int width, int height, const char* text,
                           forms::FontStyle font = {})
{
    return {name, ControlKind::Label, left, top, width, height, -1, text, font};
}

inline ControlLayout Edit(const char* name, int left, int top, int width, int tabOrder, const char* text,
                          const char* accessibleName, bool visible = true)
{
    ControlLayout edit{name, ControlKind::Edit, left, top, width, 21, tabOrder, text};
    edit.visible = visible;
    edit.accessibleName = accessibleName;
    return edit;
}

// A coordinate field: the label says only "Latitude" or "Longitude", so a listener is told
// the unit and which way is positive.
inline ControlLayout CoordinateEdit(const char* name, int left, int top, int tabOrder, const char* text,
                                    const char* accessibleName, const char* convention)
{
    ControlLayout edit = Edit(name, left, top, 57, tabOrder, text, accessibleName);
    edit.accessibleDescription = convention;
    return edit;
}

inline constexpr const char* kNorthPositive = "degrees, north positive";
inline constexpr const char* kWestPositive = "degrees, west positive";

inline ControlLayout HeaderLine(const char* name, int top, int width, const char* text)
{
    return Label(name, 40, top, width, 13, text, kBold11);
}

}  // namespace layout

template <class Form>
forms::FormDescription<Form> Form1Description()
{
    using forms::Bind;
    using namespace layout;

    ControlLayout header1 = HeaderLine(
        "Label8", 80, 372, "Sunrise     Sunset        Date           Sunrise       Sunset       Day#");
    header1.colour = forms::SystemColour::BtnFace;

    ControlLayout button1{"Button1", ControlKind::Button, -32, 120, 73, 25, 5, "Button1"};
    button1.visible = false;

    ControlLayout list{"ListBox1", ControlKind::ListBox, 24, 128, 433, 273, 10, {}, {13, true}};
    list.colour = forms::SystemColour::InfoBk;
    list.itemHeight = 16;
    list.accessibleName = "Sunrise and sunset table";
    list.accessibleDescription =
        "One row per day: station A sunrise, station A sunset, date as month/day, station B sunrise, "
        "station B sunset, all in UTC as hours and minutes, then the day of the year";

    return {
        {"Form1", "Tirvane Sunrise/Sunset", 99, 144, 492, 472},
        {
            Bind(&Form::Label1, Label("Label1", 24, 0, 43, 13, "Station A")),
            Bind(&Form::Label2, Label("Label2", 152, 0, 43, 13, "Station B")),
            Bind(&Form::Label3, Label("Label3", 88, 16, 38, 13, "Latitude")),
            Bind(&Form::Label4, Label("Label4", 80, 48, 47, 13, "Longitude")),
            Bind(&Form::Label5, Label("Label5", 280, 8, 30, 13, "Month")),
            Bind(&Form::Label6, Label("Label6", 280, 32, 19, 13, "Day")),
            Bind(&Form::Label7, Label("Label7", 280, 56, 22, 13, "Year")),
            Bind(&Form::Label8, header1),
            Bind(&Form::Label9, HeaderLine("Label9", 104, 286,
                                           "        Station A            UTC                   Station B")),
            Bind(&Form::Label10, Label("Label10", 384, 0, 39, 13, "Program")),
            Bind(&Form::Label11, Label("Label11", 392, 16, 11, 13, "by")),
            Bind(&Form::Label12, Label("Label12", 400, 32, 76, 24, "Tirvane", {19, true})),
            Bind(&Form::Label13, Label("Label13", 344, 56, 129, 13, "Free software, MIT licence")),
            Bind(&Form::Edit1, CoordinateEdit("Edit1", 16, 48, 0, "96.892", "Station A longitude", kWestPositive)),
            Bind(&Form::Edit2, CoordinateEdit("Edit2", 16, 16, 1, "33.01", "Station A latitude", kNorthPositive)),
            Bind(&Form::Edit3, Edit("Edit3", 0, 72, 57, 2, "1", "Day number of the last row", false)),
            Bind(&Form::Edit4, Edit("Edit4", 232, 8, 41, 3, "2", "Month")),
            Bind(&Form::Edit5, Edit("Edit5", 232, 32, 41, 4, "15", "Day")),
            Bind(&Form::Button1, button1),
            Bind(&Form::Button2, ControlLayout{"Button2", ControlKind::Button, 320, 8, 57, 41, 6, "Calculate"}),
            Bind(&Form::Edit9, Edit("Edit9", 232, 56, 41, 7, "2002", "Year")),
            Bind(&Form::Edit10, CoordinateEdit("Edit10", 144, 48, 8, "176.5", "Station B longitude", kWestPositive)),
            Bind(&Form::Edit11, CoordinateEdit("Edit11", 144, 16, 9, "-43.83", "Station B latitude", kNorthPositive)),
            Bind(&Form::ListBox1, list),
        },
    };
}

// The member behind each field of the sunrise/sunset core's field view.
template <class Form>
std::vector<forms::FieldMember<Form, sunrise::SunField>> Form1Fields()
{
    using sunrise::SunField;
    return {
        {SunField::Edit1, &Form::Edit1},   {SunField::Edit2, &Form::Edit2},   {SunField::Edit3, &Form::Edit3},
        {SunField::Edit4, &Form::Edit4},   {SunField::Edit5, &Form::Edit5},   {SunField::Edit9, &Form::Edit9},
        {SunField::Edit10, &Form::Edit10}, {SunField::Edit11, &Form::Edit11},
    };
}

}  // namespace almanor
