#include "tdgrid1.h"

#include "grid/app/dgrid1_description.h"
#include "platform/layout/build_form.h"
#include "platform/qtforms/accessibility.h"

TDGrid1::TDGrid1(QWidget* parent) : QWidget(parent)
{
    static const auto description = loxbear::DescribeDGrid1<qtforms::Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
    connect(Button1, &QPushButton::clicked, this, &TDGrid1::Button1Click);
}

void TDGrid1::Button1Click()
{
    const grid::SpokenResults spoken = loxbear::Calculate(fields_, speech_, *Edit9).spoken;
    if (!spoken.announcement.empty())
        qtforms::Announce(QString::fromStdString(spoken.announcement));
    for (auto* result : {Edit3, Edit8, Edit9})
        result->setAccessibleDescription(QString::fromStdString(spoken.description));
}
