/*
 * Builds the window from its description and sends each click through the application's guard,
 * which supplies the decimal separator to the shared calculation.
 */
#include "tdgrid1.h"

#include "grid/app/dgrid1_description.h"
#include "platform/win32/application.h"
#include "platform/win32/window_fields.h"

namespace {

const std::vector<forms::FieldMember<TDGrid1, grid::GridField>>& Fields()
{
    static const auto fields = loxbear::DGrid1Fields<TDGrid1>();
    return fields;
}

}  // namespace

TDGrid1::TDGrid1()
{
    static const auto description = loxbear::DGrid1Description<TDGrid1>();
    winforms::BuildForm(*this, description, Fields());
    // Has to follow BuildForm: Button1 is null until the members are bound.
    Button1->OnClick = [this] { Button1Click(); };
}

void TDGrid1::Button1Click()
{
    winforms::Application::Instance().HandleClick([this](char decimalSeparator) {
        // The locator arithmetic counts each character by its single-byte code.
        forms::WindowFields<TDGrid1, grid::GridField, grid::GridFields> fields(*this, Fields(),
                                                                              forms::TextEncoding::CodePage1252);
        // The outcome is not used here; a locator that is too long shows only by the text in its
        // field.
        grid::RunGridCalculate(fields, decimalSeparator);
    });
}
