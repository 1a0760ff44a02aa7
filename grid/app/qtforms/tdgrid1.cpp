#include "tdgrid1.h"

#include "grid/app/dgrid1_description.h"
#include "grid/app/dgrid1_map.h"
#include "platform/layout/build_form.h"
#include "platform/qtforms/accessibility.h"

TDGrid1::TDGrid1(QWidget* parent) : QWidget(parent)
{
    static const auto description = loxbear::DescribeDGrid1<qtforms::Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
    connect(Button1, &QPushButton::clicked, this, &TDGrid1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TDGrid1::ShowMap);
}

void TDGrid1::Button1Click()
{
    const loxbear::Click click = loxbear::Calculate(fields_, &speech_, *Edit9);
    const grid::SpokenResults& spoken = click.spoken;
    if (!spoken.announcement.empty())
        qtforms::Announce(QString::fromStdString(spoken.announcement));
    for (auto* result : {Edit3, Edit8, Edit9})
        result->setAccessibleDescription(QString::fromStdString(spoken.description));
    // The map keeps the latest result, as the fields do; an open one follows it.
    if (auto request = loxbear::MapRequestAfter(fields_, click, layout::Application::Instance().DecimalSeparator()))
        latest_ = std::move(request);
    if (map_ && map_->isVisible())
        map_->SetPicture(loxbear::MapPicture(loxbear::MapNow(latest_)));
}

void TDGrid1::ShowMap()
{
    if (!map_) {
        map_ = new qtforms::PictureWindow(loxbear::kMapNames, this);
        map_->SetSource([this] { return loxbear::MapPicture(loxbear::MapNow(latest_)); });
    }
    map_->Show(loxbear::MapPicture(loxbear::MapNow(latest_)));
}
