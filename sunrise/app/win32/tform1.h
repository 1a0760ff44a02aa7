#pragma once
// The sunrise/sunset window on Win32: seven input fields, "Calculate", two header lines
// and the table, one row per day. Built from the same description as the Qt window.

#include "platform/win32/form.h"

class TForm1 : public winforms::Form {
public:
    TForm1();

    winforms::Edit* Edit1 = nullptr;  // station A longitude
    winforms::Edit* Edit2 = nullptr;  // station A latitude
    winforms::Edit* Edit3 = nullptr;  // hidden: day number of the last listed row
    winforms::Edit* Edit4 = nullptr;  // month
    winforms::Edit* Edit5 = nullptr;  // day of month
    winforms::Button* Button1 = nullptr;  // hidden, no handler
    winforms::Button* Button2 = nullptr;  // "Calculate"
    winforms::Edit* Edit9 = nullptr;   // year
    winforms::Edit* Edit10 = nullptr;  // station B longitude
    winforms::Edit* Edit11 = nullptr;  // station B latitude
    winforms::Label* Label1 = nullptr;
    winforms::Label* Label2 = nullptr;
    winforms::Label* Label3 = nullptr;
    winforms::Label* Label4 = nullptr;
    winforms::Label* Label5 = nullptr;
    winforms::Label* Label6 = nullptr;
    winforms::Label* Label7 = nullptr;
    winforms::Label* Label8 = nullptr;
    winforms::Label* Label9 = nullptr;
    winforms::Label* Label10 = nullptr;
    winforms::Label* Label11 = nullptr;
    winforms::Label* Label12 = nullptr;
    winforms::Label* Label13 = nullptr;
    winforms::ListBox* ListBox1 = nullptr;

    void Button2Click();
};
