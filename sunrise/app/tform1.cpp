#include "tform1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/application.h"
#include "platform/forms/form_description.h"
#include "platform/forms/list_box.h"
#include "platform/runtime/number_text.h"
#include "sunrise/core/sun_table.h"

namespace {

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    forms::BuildForm(*this, Description());
    Edit1 = forms::FindControl<QLineEdit>(*this, "Edit1");
    Edit2 = forms::FindControl<QLineEdit>(*this, "Edit2");
    Edit3 = forms::FindControl<QLineEdit>(*this, "Edit3");
    Edit4 = forms::FindControl<QLineEdit>(*this, "Edit4");
    Edit5 = forms::FindControl<QLineEdit>(*this, "Edit5");
    Button1 = forms::FindControl<QPushButton>(*this, "Button1");
    Button2 = forms::FindControl<QPushButton>(*this, "Button2");
    Edit9 = forms::FindControl<QLineEdit>(*this, "Edit9");
    Edit10 = forms::FindControl<QLineEdit>(*this, "Edit10");
    Edit11 = forms::FindControl<QLineEdit>(*this, "Edit11");
    Label1 = forms::FindControl<QLabel>(*this, "Label1");
    Label2 = forms::FindControl<QLabel>(*this, "Label2");
    Label3 = forms::FindControl<QLabel>(*this, "Label3");
    Label4 = forms::FindControl<QLabel>(*this, "Label4");
    Label5 = forms::FindControl<QLabel>(*this, "Label5");
    Label6 = forms::FindControl<QLabel>(*this, "Label6");
    Label7 = forms::FindControl<QLabel>(*this, "Label7");
    Label8 = forms::FindControl<QLabel>(*this, "Label8");
    Label9 = forms::FindControl<QLabel>(*this, "Label9");
    Label10 = forms::FindControl<QLabel>(*this, "Label10");
    Label11 = forms::FindControl<QLabel>(*this, "Label11");
    Label12 = forms::FindControl<QLabel>(*this, "Label12");
    Label13 = forms::FindControl<QLabel>(*this, "Label13");
    ListBox1 = forms::FindControl<forms::ListBox>(*this, "ListBox1");

    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::Button2Click()
{
    forms::Application& application = forms::Application::Instance();
    application.HandleClick([&] {
        const char separator = application.DecimalSeparator();
        // A field that does not convert ends the click here, before the list is touched.
        const sunrise::SunTableInput input = sunrise::ReadSunTableInput(
            {TextOf(Edit1), TextOf(Edit10), TextOf(Edit2), TextOf(Edit11), TextOf(Edit5), TextOf(Edit4),
             TextOf(Edit9)},
            separator);
        ListBox1->clear();
        sunrise::RunSunTable(
            input,
            {[this](const std::string& row) { ListBox1->AppendLine(row); },
             [this](std::int32_t dayNumber) { Edit3->setText(QString::fromStdString(runtime::IntegerText(dayNumber))); }},
            separator);
    });
}
