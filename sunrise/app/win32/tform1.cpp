#include "tform1.h"

#include "platform/win32/application.h"
#include "platform/win32/window_fields.h"
#include "sunrise/app/form1_description.h"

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

    void ClearList() override { form().ListBox1->Clear(); }
    void AppendRow(const std::string& row) override { form().ListBox1->Append(winforms::WideFromUtf8(row)); }
};

}  // namespace

TForm1::TForm1()
{
    static const auto description = almanor::Form1Description<TForm1>();
    winforms::BuildForm(*this, description, Fields());
    Button2->OnClick = [this] { Button2Click(); };
}

void TForm1::Button2Click()
{
    winforms::Application::Instance().HandleClick([this](char decimalSeparator) {
        WindowFields fields(*this);
        sunrise::RunSunTableCalculate(fields, decimalSeparator);
    });
}
