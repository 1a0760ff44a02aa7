#pragma once
// The grid-to-grid window on Win32: two locator fields, "Calculate", the bearing and
// distance fields, and four hidden fields that carry the coordinates as text. Built from
// the same description as the Qt window.

#include "platform/win32/form.h"

class TDGrid1 : public winforms::Form {
public:
    TDGrid1();

    winforms::Button* Button1 = nullptr;  // "Calculate"
    winforms::Edit* Edit1 = nullptr;      // hidden: latitude text of the second locator
    winforms::Edit* Edit2 = nullptr;      // hidden: west-positive longitude text of the second locator
    winforms::Edit* Edit4 = nullptr;      // first locator
    winforms::Edit* Edit5 = nullptr;      // hidden: latitude text of the first locator
    winforms::Edit* Edit6 = nullptr;      // hidden: west-positive longitude text of the first locator
    winforms::Edit* Edit7 = nullptr;      // second locator
    winforms::Edit* Edit3 = nullptr;      // bearing
    winforms::Edit* Edit8 = nullptr;      // distance
    winforms::Label* Label1 = nullptr;
    winforms::Label* Label2 = nullptr;
    winforms::Label* Label3 = nullptr;
    winforms::Label* Label4 = nullptr;

    void Button1Click();
};
