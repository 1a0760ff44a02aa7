#pragma once
// The layout of Form1 as the form designer stores it: positions in pixels inside the client
// area, laid out for 96 pixels per inch; each edit field that "Calculate" reads or writes is
// the core's field of its name. Free of any toolkit: `Kit` is the toolkit at hand.

#include "form1_controls.h"
#include "platform/layout/form_layout.h"
#include "sunrise/core/sun_table_calculate.h"

namespace almanor {

// The application title: on the task bar and the caption of the error box.
inline constexpr const char* kApplicationTitle = "Sunrise/Sunset";

namespace rows {

using layout::ControlKind;
using layout::ControlLayout;

inline constexpr layout::FontStyle kBold11{11, true};

inline ControlLayout Label(int left, int top, int width, int height, const char* text, layout::FontStyle font = {})
{
    return {{}, ControlKind::Label, left, top, width, height, -1, text, font};
}

inline ControlLayout Edit(int left, int top, int width, int tabOrder, const char* text, const char* accessibleName,
                          bool visible = true)
{
    ControlLayout edit{{}, ControlKind::Edit, left, top, width, 21, tabOrder, text};
    edit.visible = visible;
    edit.accessibleName = accessibleName;
    return edit;
}

// A coordinate field: the label says only "Latitude" or "Longitude", so a listener is told
// the unit and which way is positive.
inline ControlLayout CoordinateEdit(int left, int top, int tabOrder, const char* text, const char* accessibleName,
                                    const char* convention)
{
    ControlLayout edit = Edit(left, top, 57, tabOrder, text, accessibleName);
    edit.accessibleDescription = convention;
    edit.input = layout::InputKind::SignedNumber;
    return edit;
}

// A field of the first day's date: a whole number.
inline ControlLayout DateEdit(int top, int tabOrder, const char* text, const char* accessibleName)
{
    ControlLayout edit = Edit(232, top, 41, tabOrder, text, accessibleName);
    edit.input = layout::InputKind::Digits;
    return edit;
}

inline constexpr const char* kNorthPositive = "degrees, north positive";
inline constexpr const char* kWestPositive = "degrees, west positive";

inline ControlLayout HeaderLine(int top, int width, const char* text)
{
    return Label(40, top, width, 13, text, kBold11);
}

}  // namespace rows

template <class Kit>
using Form1Description = layout::FormDescription<Form1Controls<Kit>, sunrise::SunField>;

template <class Kit>
Form1Description<Kit> DescribeForm1()
{
    using R = layout::Rows<Form1Controls<Kit>, sunrise::SunField>;
    using namespace rows;

    ControlLayout header1 =
        HeaderLine(80, 372, "Sunrise     Sunset        Date           Sunrise       Sunset       Day#");
    header1.colour = layout::SystemColour::BtnFace;

    ControlLayout button1{{}, ControlKind::Button, -32, 120, 73, 25, 5, "Button1"};
    button1.visible = false;

    ControlLayout list{{}, ControlKind::ListBox, 24, 128, 433, 273, 10, {}, {13, true}};
    list.colour = layout::SystemColour::InfoBk;
    list.itemHeight = 16;
    list.accessibleName = "Sunrise and sunset table";
    list.accessibleDescription =
        "One row per day: station A sunrise, station A sunset, date as month/day, station B sunrise, "
        "station B sunset, all in UTC as hours and minutes, then the day of the year";
    list.columnHeads = {"A rise", "A set", "Date", "B rise", "B set", "Day"};

    // Below the table, after every other stop: today's date (Alt+T), then station A from where
    // the device is, on the pages.
    ControlLayout today{{}, ControlKind::Button, 24, 408, 65, 25, 11, "Today"};
    today.accessKey = 'T';
    today.accessibleDescription = "writes today's date in UTC into the month, day and year fields";
    ControlLayout useMyLocation{{}, ControlKind::Button, 96, 408, 105, 25, 12, "Use my location"};
    useMyLocation.needsLocation = true;
    useMyLocation.accessibleDescription = "sets station A's latitude and longitude to where this device is";

    layout::WindowLayout window{"Form1", "Tirvane Sunrise/Sunset", 99, 144, 492, 472};
    // On a phone: each station's latitude and longitude side by side (station A's from where
    // the device is below them), the first day on one line with Today, then Calculate and the
    // table.
    window.phoneLines = {{"Edit2", "Edit1"}, {"Button3"}, {"Edit11", "Edit10"}, {"Edit4", "Edit5", "Edit9", "Button4"},
                         {"Button2"}, {"ListBox1"}};

    return {
        window,
        {
            LAYOUT_CONTROL(R, Label1, Label(24, 0, 43, 13, "Station A")),
            LAYOUT_CONTROL(R, Label2, Label(152, 0, 43, 13, "Station B")),
            LAYOUT_CONTROL(R, Label3, Label(88, 16, 38, 13, "Latitude")),
            LAYOUT_CONTROL(R, Label4, Label(80, 48, 47, 13, "Longitude")),
            LAYOUT_CONTROL(R, Label5, Label(280, 8, 30, 13, "Month")),
            LAYOUT_CONTROL(R, Label6, Label(280, 32, 19, 13, "Day")),
            LAYOUT_CONTROL(R, Label7, Label(280, 56, 22, 13, "Year")),
            LAYOUT_CONTROL(R, Label8, header1),
            LAYOUT_CONTROL(R, Label9, HeaderLine(104, 286, "        Station A            UTC                   Station B")),
            LAYOUT_CONTROL(R, Label10, Label(384, 0, 39, 13, "Program")),
            LAYOUT_CONTROL(R, Label11, Label(392, 16, 11, 13, "by")),
            LAYOUT_CONTROL(R, Label12, Label(400, 32, 76, 24, "Tirvane", {19, true})),
            LAYOUT_CONTROL(R, Label13, Label(344, 56, 129, 13, "Free software, MIT licence")),
            LAYOUT_FIELD(R, Edit1, CoordinateEdit(16, 48, 0, "96.892", "Station A longitude", kWestPositive)),
            LAYOUT_FIELD(R, Edit2, CoordinateEdit(16, 16, 1, "33.01", "Station A latitude", kNorthPositive)),
            LAYOUT_FIELD(R, Edit3, Edit(0, 72, 57, 2, "1", "Day number of the last row", false)),
            LAYOUT_FIELD(R, Edit4, DateEdit(8, 3, "2", "Month")),
            LAYOUT_FIELD(R, Edit5, DateEdit(32, 4, "15", "Day")),
            LAYOUT_CONTROL(R, Button1, button1),
            LAYOUT_CONTROL(R, Button2, ControlLayout{{}, ControlKind::Button, 320, 8, 57, 41, 6, "Calculate"}),
            LAYOUT_FIELD(R, Edit9, DateEdit(56, 7, "2002", "Year")),
            LAYOUT_FIELD(R, Edit10, CoordinateEdit(144, 48, 8, "176.5", "Station B longitude", kWestPositive)),
            LAYOUT_FIELD(R, Edit11, CoordinateEdit(144, 16, 9, "-43.83", "Station B latitude", kNorthPositive)),
            LAYOUT_CONTROL(R, ListBox1, list),
            LAYOUT_CONTROL(R, Button3, useMyLocation),
            LAYOUT_CONTROL(R, Button4, today),
        },
    };
}

}  // namespace almanor
