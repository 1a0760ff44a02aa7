#include "tdgrid1.h"

#include "grid/app/dgrid1_description.h"
#include "platform/layout/build_form.h"

TDGrid1::TDGrid1()
{
    static const auto description = loxbear::DescribeDGrid1<winforms::Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
    Button1->OnClick = [this] { Button1Click(); };
}

void TDGrid1::Button1Click()
{
    const grid::SpokenResults spoken = loxbear::Calculate(fields_, speech_);
    if (!spoken.announcement.empty())
        Announce(spoken.announcement);
    Edit3->SetDescription(spoken.description);
    Edit8->SetDescription(spoken.description);
}
