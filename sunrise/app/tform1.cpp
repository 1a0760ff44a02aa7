#include "tform1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form1_description.h"
#include "platform/forms/accessibility.h"
#include "platform/forms/application.h"
#include "platform/forms/form_description.h"
#include "platform/forms/list_box.h"
#include "platform/forms/window_fields.h"
#include "sunrise/core/row_speech.h"

namespace {

const std::vector<forms::FieldMember<TForm1, sunrise::SunField>>& Fields()
{
    static const auto fields = almanor::Form1Fields<TForm1>();
    return fields;
}

// The window's fields and list as the sunrise/sunset core reads and writes them.
using FieldsBase = forms::WindowFields<TForm1, sunrise::SunField, sunrise::SunTableFields>;

class WindowFields : public FieldsBase {
public:
    // Texts as typed: an error message carries the field's whole text.
    explicit WindowFields(const TForm1& form) : FieldsBase(form, Fields(), forms::TextEncoding::Utf8) {}

    void ClearList() override { form().ListBox1->clear(); }
    void AppendRow(const std::string& row) override { form().ListBox1->AppendLine(row, sunrise::SpokenRowText(row)); }
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    static const auto description = almanor::Form1Description<TForm1>();
    forms::BuildForm(*this, description, Fields());
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::Button2Click()
{
    const bool done = forms::Application::Instance().HandleClick([this](char decimalSeparator) {
        WindowFields fields(*this);
        sunrise::RunSunTableCalculate(fields, decimalSeparator);
    });
    if (done)
        AnnounceTable();
}

void TForm1::AnnounceTable()
{
    // A listener hears what the table now holds; a failed click has its error box instead.
    const QStringList rows = ListBox1->Lines();
    const std::string first = rows.isEmpty() ? std::string() : rows.front().toStdString();
    const std::string last = rows.isEmpty() ? std::string() : rows.back().toStdString();
    forms::Announce(QString::fromStdString(
        sunrise::SpokenTableSummary(static_cast<std::size_t>(rows.size()), first, last)));
}
