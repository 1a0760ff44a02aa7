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

template <class Control>
Control* Find(const QWidget& form, const char* name)
{
    auto* control = form.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(control);
    return control;
}

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    forms::BuildForm(*this, Description());
    Edit1 = Find<QLineEdit>(*this, "Edit1");
    Edit2 = Find<QLineEdit>(*this, "Edit2");
    Edit3 = Find<QLineEdit>(*this, "Edit3");
    Edit4 = Find<QLineEdit>(*this, "Edit4");
    Edit5 = Find<QLineEdit>(*this, "Edit5");
    Button1 = Find<QPushButton>(*this, "Button1");
    Button2 = Find<QPushButton>(*this, "Button2");
    Edit9 = Find<QLineEdit>(*this, "Edit9");
    Edit10 = Find<QLineEdit>(*this, "Edit10");
    Edit11 = Find<QLineEdit>(*this, "Edit11");
    Label1 = Find<QLabel>(*this, "Label1");
    Label2 = Find<QLabel>(*this, "Label2");
    Label3 = Find<QLabel>(*this, "Label3");
    Label4 = Find<QLabel>(*this, "Label4");
    Label5 = Find<QLabel>(*this, "Label5");
    Label6 = Find<QLabel>(*this, "Label6");
    Label7 = Find<QLabel>(*this, "Label7");
    Label8 = Find<QLabel>(*this, "Label8");
    Label9 = Find<QLabel>(*this, "Label9");
    Label10 = Find<QLabel>(*this, "Label10");
    Label11 = Find<QLabel>(*this, "Label11");
    Label12 = Find<QLabel>(*this, "Label12");
    Label13 = Find<QLabel>(*this, "Label13");
    ListBox1 = Find<forms::ListBox>(*this, "ListBox1");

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
