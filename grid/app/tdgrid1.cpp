/*
 * Builds the window from its description and runs a click through the application's guard, which
 * supplies the decimal separator and shows an error that leaves the handler. The calculation sees
 * the controls only as single-byte texts through a field view. Afterwards the outcome is put into
 * words for a listener, with the pair behind the shown figures kept from one click to the next.
 */
#include "tdgrid1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dgrid1_description.h"
#include "platform/forms/accessibility.h"
#include "platform/forms/application.h"
#include "platform/forms/form_description.h"
#include "platform/forms/window_fields.h"

namespace {

const std::vector<forms::FieldMember<TDGrid1, grid::GridField>>& Fields()
{
    // Built at the first call and then shared, so the constructor and each click use the same
    // binding of members to fields.
    static const auto fields = loxbear::DGrid1Fields<TDGrid1>();
    return fields;
}

}  // namespace

TDGrid1::TDGrid1(QWidget* parent) : QWidget(parent)
{
    static const auto description = loxbear::DGrid1Description<TDGrid1>();
    forms::BuildForm(*this, description, Fields());
    connect(Button1, &QPushButton::clicked, this, &TDGrid1::Button1Click);
}

void TDGrid1::Button1Click()
{
    // Stays false when an error cuts the handler short, because HandleClick shows the error and
    // returns normally.
    bool computed = false;
    // Taken before the run, since a locator that is too long gets overwritten in its own field.
    const QString pair = Edit4->text() + QStringLiteral(" to ") + Edit7->text();
    forms::Application::Instance().HandleClick([&](char decimalSeparator) {
        // The locator arithmetic counts each character by its single-byte code.
        forms::WindowFields<TDGrid1, grid::GridField, grid::GridFields> fields(*this, Fields(),
                                                                             forms::TextEncoding::CodePage1252);
        computed = grid::RunGridCalculate(fields, decimalSeparator);
    });
    DescribeResults(computed, pair);
}

void TDGrid1::DescribeResults(bool computed, const QString& pair)
{
    // The results stay in their fields when a Calculate gives none: a listener is told
    // which pair they belong to, and the outcome is spoken at once.
    if (computed) {
        // Replaced only here, so after a failed click it still names the pair whose figures remain
        // in Edit3 and Edit8.
        resultsPair_ = pair;
        forms::Announce(QStringLiteral("Bearing %1 degrees, distance %2 kilometres").arg(Edit3->text(), Edit8->text()));
    } else if (Edit4->text() == QLatin1String(grid::TooLongText) || Edit7->text() == QLatin1String(grid::TooLongText)) {
        // Edit4 is tested first because decoding stops at the first locator that is too long.
        const QString which = Edit4->text() == QLatin1String(grid::TooLongText) ? QStringLiteral("1st Grid")
                                                                                 : QStringLiteral("2nd Grid");
        forms::Announce(which + QStringLiteral(" too long, no new bearing and distance"));
    }
    QString description;
    if (computed)
        description = QStringLiteral("for ") + resultsPair_;
    else if (!resultsPair_.isEmpty())
        description = QStringLiteral("earlier result, for ") + resultsPair_ +
                      QStringLiteral("; the last Calculate gave none");
    else
        description = QStringLiteral("no result; the last Calculate gave none");
    Edit3->setAccessibleDescription(description);
    Edit8->setAccessibleDescription(description);
}
