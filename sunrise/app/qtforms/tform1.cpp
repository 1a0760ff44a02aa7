#include "tform1.h"

#include "platform/layout/build_form.h"
#include "platform/qtforms/accessibility.h"
#include "sunrise/app/day_and_night.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/app/form1_today.h"
#include "sunrise/core/row_speech.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    static const auto description = almanor::DescribeForm1<qtforms::Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button4, &QPushButton::clicked, this,
            [this] { qtforms::Announce(QString::fromStdString(almanor::WriteToday(fields_))); });
    // Said in this window: after the list's context menu the focus may not be back yet.
    ListBox1->OnCopied = [this](std::size_t rows) {
        qtforms::Announce(QString::fromStdString(sunrise::SpokenRowsCopied(rows)), this);
    };
    ListBox1->AddCommand(almanor::kDayAndNight, [this] { ShowDayAndNight(); });
}

void TForm1::ShowDayAndNight()
{
    if (!dayAndNight_) {
        dayAndNight_ = new qtforms::PictureWindow(almanor::kDayAndNightNames, this);
        dayAndNight_->SetSource([this] { return almanor::ChartPicture(almanor::DayAndNightOf(Table)); });
    }
    dayAndNight_->Show(almanor::ChartPicture(almanor::DayAndNightOf(Table)));
}

void TForm1::Button2Click()
{
    if (const auto summary = almanor::Calculate(*this, fields_))
        qtforms::Announce(QString::fromStdString(*summary));
    // An open picture follows the latest table (also one a fault cut short).
    if (dayAndNight_ && dayAndNight_->isVisible())
        dayAndNight_->SetPicture(almanor::ChartPicture(almanor::DayAndNightOf(Table)));
}
