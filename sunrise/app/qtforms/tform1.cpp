#include "tform1.h"

#include "platform/layout/build_form.h"
#include "platform/qtforms/accessibility.h"
#include "sunrise/app/form1_description.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    static const auto description = almanor::DescribeForm1<qtforms::Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::Button2Click()
{
    if (const auto summary = almanor::Calculate(*this, fields_))
        qtforms::Announce(QString::fromStdString(*summary));
}
