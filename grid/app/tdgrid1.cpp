#include "tdgrid1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "grid/core/grid_calculate.h"
#include "platform/forms/application.h"
#include "platform/forms/code_page.h"
#include "platform/forms/form_description.h"

namespace {

// The window's fields as the grid calculation reads and writes them: single-byte texts.
class WindowFields : public grid::GridFields {
public:
    explicit WindowFields(const TDGrid1& form) : form_(form) {}

    std::string Text(grid::GridField field) const override
    {
        return forms::ToCodePage1252(Edit(field)->text());
    }
    void SetText(grid::GridField field, const std::string& text) override
    {
        Edit(field)->setText(forms::FromCodePage1252(text));
    }

private:
    QLineEdit* Edit(grid::GridField field) const
    {
        switch (field) {
        case grid::GridField::Edit1: return form_.Edit1;
        case grid::GridField::Edit2: return form_.Edit2;
        case grid::GridField::Edit3: return form_.Edit3;
        case grid::GridField::Edit4: return form_.Edit4;
        case grid::GridField::Edit5: return form_.Edit5;
        case grid::GridField::Edit6: return form_.Edit6;
        case grid::GridField::Edit7: return form_.Edit7;
        case grid::GridField::Edit8: return form_.Edit8;
        }
        return nullptr;
    }

    const TDGrid1& form_;
};

}  // namespace

TDGrid1::TDGrid1(QWidget* parent) : QWidget(parent)
{
    forms::BuildForm(*this, Description());
    Button1 = forms::FindControl<QPushButton>(*this, "Button1");
    Edit1 = forms::FindControl<QLineEdit>(*this, "Edit1");
    Edit2 = forms::FindControl<QLineEdit>(*this, "Edit2");
    Edit4 = forms::FindControl<QLineEdit>(*this, "Edit4");
    Edit5 = forms::FindControl<QLineEdit>(*this, "Edit5");
    Edit6 = forms::FindControl<QLineEdit>(*this, "Edit6");
    Edit7 = forms::FindControl<QLineEdit>(*this, "Edit7");
    Edit3 = forms::FindControl<QLineEdit>(*this, "Edit3");
    Edit8 = forms::FindControl<QLineEdit>(*this, "Edit8");
    Label1 = forms::FindControl<QLabel>(*this, "Label1");
    Label2 = forms::FindControl<QLabel>(*this, "Label2");
    Label3 = forms::FindControl<QLabel>(*this, "Label3");
    Label4 = forms::FindControl<QLabel>(*this, "Label4");

    connect(Button1, &QPushButton::clicked, this, &TDGrid1::Button1Click);
}

void TDGrid1::Button1Click()
{
    forms::Application& application = forms::Application::Instance();
    application.HandleClick([&] {
        WindowFields fields(*this);
        grid::RunGridCalculate(fields, application.DecimalSeparator());
    });
}
