// The layout of Form1 as the form designer stores it: positions in pixels inside the client
// area, laid out for 96 pixels per inch.

#include "platform/forms/form_description.h"
#include "tform1.h"

namespace {

using forms::ControlKind;
using forms::ControlLayout;
using forms::SystemColour;

// Describes the window Form1 as data: its caption and place, then one row for each control. Two
// helpers fill the plain label and edit rows, while controls that need further properties are
// prepared as locals before they join the list. The whole is built once, on the first request, and
// shared from then on.
constexpr forms::FontStyle kBold11{11, true};

// The -1 keeps a label out of the tab order, which counts from 0. The text is read as Latin-1, one
// character for each byte, so a character typed as UTF-8 outside ASCII would come out as several.
ControlLayout Label(const char* name, int left, int top, int width, int height, const char* text,
                  forms::FontStyle font = {})
{
    return {name, ControlKind::Label, left, top, width, height, -1, QString::fromLatin1(text), font};
}

ControlLayout Edit(const char* name, int left, int top, int width, int tabOrder, const char* text,
                 const char* accessibleName, bool visible = true)
{
    // Every edit is 21 pixels high. Visibility and the accessible name are set by name afterwards,
    // outside the positional list.
    ControlLayout layout{name, ControlKind::Edit, left, top, width, 21, tabOrder, QString::fromLatin1(text)};
    layout.visible = visible;
    layout.accessibleName = QString::fromLatin1(accessibleName);
    return layout;
}

forms::FormLayout MakeDescription()
{
    forms::FormLayout form{"Form1", QStringLiteral("Tirvane Sunrise/Sunset"), 99, 144, 492, 472, {}, {}};

    // One string holds all the headings, and its runs of spaces set each over its column; a
    // changed space or font shifts every heading after it.
    ControlLayout header1 = Label(
        "Label8", 40, 80, 372, 13,
        "Sunrise     Sunset        Date           Sunrise       Sunset       Day#", kBold11);
    header1.colour = SystemColour::BtnFace;

    // It spans -32 to 41 across and 120 to 145 down, which overlaps the list's corner at 24, 128,
    // so it must stay hidden. It still holds tab position 5.
    ControlLayout button1{"Button1", ControlKind::Button, -32, 120, 73, 25, 5, QStringLiteral("Button1")};
    button1.visible = false;
    ControlLayout button2{"Button2", ControlKind::Button, 320, 8, 57, 41, 6, QStringLiteral("Calculate")};

    ControlLayout list{"ListBox1", ControlKind::ListBox, 24, 128, 433, 273, 10, {}, {13, true}};
    list.colour = SystemColour::InfoBk;
    list.itemHeight = 16;
    list.accessibleName = QStringLiteral("Sunrise and sunset table");
    // The order told here must match the order of the cells in a row.
    list.accessibleDescription = QStringLiteral(
        "One row per day: station A sunrise, station A sunset, date as month/day, station B sunrise, "
        "station B sunset, all in UTC as hours and minutes, then the day of the year");

    // Tab numbers run from 0 to 10 in row order, hidden controls included. Within each station the
    // longitude (top 48) comes before the latitude (top 16), so the focus moves up the window.
    form.controls = {
        Label("Label1", 24, 0, 43, 13, "Station A"),
        Label("Label2", 152, 0, 43, 13, "Station B"),
        Label("Label3", 88, 16, 38, 13, "Latitude"),
        Label("Label4", 80, 48, 47, 13, "Longitude"),
        Label("Label5", 280, 8, 30, 13, "Month"),
        Label("Label6", 280, 32, 19, 13, "Day"),
        Label("Label7", 280, 56, 22, 13, "Year"),
        header1,
        Label("Label9", 40, 104, 286, 13,
              "        Station A            UTC                   Station B", kBold11),
        Label("Label10", 384, 0, 39, 13, "Program"),
        Label("Label11", 392, 16, 11, 13, "by"),
        Label("Label12", 400, 32, 76, 24, "Tirvane", {19, true}),
        Label("Label13", 344, 56, 129, 13, "Free software, MIT licence"),
        Edit("Edit1", 16, 48, 57, 0, "96.892", "Station A longitude"),
        Edit("Edit2", 16, 16, 57, 1, "33.01", "Station A latitude"),
        Edit("Edit3", 0, 72, 57, 2, "1", "Day number of the last row", false),
        Edit("Edit4", 232, 8, 41, 3, "2", "Month"),
        Edit("Edit5", 232, 32, 41, 4, "15", "Day"),
        button1,
        button2,
        Edit("Edit9", 232, 56, 41, 7, "2002", "Year"),
        Edit("Edit10", 144, 48, 57, 8, "176.5", "Station B longitude"),
        Edit("Edit11", 144, 16, 57, 9, "-43.83", "Station B latitude"),
        list,
    };
    return form;
}

}  // namespace

const forms::FormLayout& TForm1::Description()
{
    // A local static is initialised on first use, even with several threads calling, and the
    // reference stays valid until the program ends.
    static const forms::FormLayout description = MakeDescription();
    return description;
}
