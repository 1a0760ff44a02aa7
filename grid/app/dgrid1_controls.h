#pragma once
// The controls of the grid-to-grid window, declared once for every toolkit: `Kit` names the
// toolkit's control types. Each toolkit's TDGrid1 derives from these.

namespace loxbear {

template <class ToolKit>
struct DGrid1Controls {
    using Kit = ToolKit;

    typename Kit::Button* Button1 = nullptr;  // "Calculate"
    typename Kit::Edit* Edit1 = nullptr;      // hidden: latitude text of the second locator
    typename Kit::Edit* Edit2 = nullptr;      // hidden: west-positive longitude text of the second locator
    typename Kit::Edit* Edit4 = nullptr;      // first locator
    typename Kit::Edit* Edit5 = nullptr;      // hidden: latitude text of the first locator
    typename Kit::Edit* Edit6 = nullptr;      // hidden: west-positive longitude text of the first locator
    typename Kit::Edit* Edit7 = nullptr;      // second locator
    typename Kit::Edit* Edit3 = nullptr;      // bearing
    typename Kit::Edit* Edit8 = nullptr;      // distance
    typename Kit::Edit* Edit9 = nullptr;      // read-only: the long path, after the Parts' controls
    typename Kit::Button* Button2 = nullptr;  // "Use my location", where the kit can ask (else null)
    typename Kit::Button* Button3 = nullptr;  // "Map": the great-circle map of the latest result
    typename Kit::Label* Label1 = nullptr;
    typename Kit::Label* Label2 = nullptr;
    typename Kit::Label* Label3 = nullptr;
    typename Kit::Label* Label4 = nullptr;
};

}  // namespace loxbear
