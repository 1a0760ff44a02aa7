#pragma once
// The controls of the sunrise/sunset window, declared once for every toolkit: `Kit` names
// the toolkit's control types. Each toolkit's TForm1 derives from these.

#include "sunrise/core/sun_table.h"

namespace almanor {

template <class ToolKit>
struct Form1Controls {
    using Kit = ToolKit;

    typename Kit::Edit* Edit1 = nullptr;  // station A longitude
    typename Kit::Edit* Edit2 = nullptr;  // station A latitude
    typename Kit::Edit* Edit3 = nullptr;  // hidden: day number of the last listed row
    typename Kit::Edit* Edit4 = nullptr;  // month
    typename Kit::Edit* Edit5 = nullptr;  // day of month
    typename Kit::Button* Button1 = nullptr;  // hidden, no handler
    typename Kit::Button* Button2 = nullptr;  // "Calculate"
    typename Kit::Edit* Edit9 = nullptr;   // year
    typename Kit::Edit* Edit10 = nullptr;  // station B longitude
    typename Kit::Edit* Edit11 = nullptr;  // station B latitude
    typename Kit::Label* Label1 = nullptr;
    typename Kit::Label* Label2 = nullptr;
    typename Kit::Label* Label3 = nullptr;
    typename Kit::Label* Label4 = nullptr;
    typename Kit::Label* Label5 = nullptr;
    typename Kit::Label* Label6 = nullptr;
    typename Kit::Label* Label7 = nullptr;
    typename Kit::Label* Label8 = nullptr;
    typename Kit::Label* Label9 = nullptr;
    typename Kit::Label* Label10 = nullptr;
    typename Kit::Label* Label11 = nullptr;
    typename Kit::Label* Label12 = nullptr;
    typename Kit::Label* Label13 = nullptr;
    typename Kit::ListBox* ListBox1 = nullptr;
    typename Kit::Button* Button3 = nullptr;  // "Use my location", where the kit can ask (else null)
    typename Kit::Button* Button4 = nullptr;  // "Today": today's UTC date into the date fields

    // The latest "Calculate"'s rows with their numbers, of which the list shows the text.
    sunrise::SunRun Table;
};

}  // namespace almanor
