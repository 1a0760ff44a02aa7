#include "tdgrid1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dgrid1_description.h"
#include "platform/forms/application.h"
#include "platform/forms/form_description.h"
#include "platform/forms/window_fields.h"

namespace {

const std::vector<forms::FieldMember<TDGrid1, grid::GridField>>& Fields()
{
    static const auto fields = loxbear::DGrid1Fields<TDGrid1>();
    return fields;
}

}  // namespace

TDGrid1::TDGrid1(QWidget* parent) : QWidget(parent)
{
    static const auto description = loxbear::DGrid1Description<TDGrid1>();
    forms::BuildForm(*this, description);
    forms::CheckFieldMembers(*this, Fields());
    connect(Button1, &QPushButton::clicked, this, &TDGrid1::Button1Click);
}

void TDGrid1::Button1Click()
{
    forms::Application::Instance().HandleClick([this](char decimalSeparator) {
        // The locator arithmetic counts each character by its single-byte code.
        forms::WindowFields<TDGrid1, grid::GridField, grid::GridFields> fields(*this, Fields(),
                                                                             forms::TextEncoding::CodePage1252);
        grid::RunGridCalculate(fields, decimalSeparator);
    });
}
