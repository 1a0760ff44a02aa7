// The form layer's guarantees that no window test meets by accident: a description that
// does not fit its controls or its core's fields fails at construction in every build type,
// and an error of any kind that leaves a click handler is shown and the program goes on.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "platform/layout/build_form.h"
#include "platform/qtforms/application.h"
#include "platform/qtforms/kit.h"
#include "window_test_support.h"

namespace {

// Count comes last, so its value is the number of real fields, here 2. A new field must be added
// before it.
enum class TestField { Edit1, Edit2, Count };

// The members start as null, so the test can tell that BuildForm has filled them. Their types
// matter as well: a row that puts an edit layout on the QPushButton member has to be refused.
struct TestControls {
    using Kit = qtforms::Kit;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
};

// Being both a widget and the holder of the control pointers, one object serves as both of the
// first two arguments of BuildForm.
class TestForm : public QWidget, public TestControls {};

using R = layout::Rows<TestControls, TestField>;

// The same valid edit layout is used for every row, so a refusal can come only from how the row is
// bound to its member, name or field.
layout::ControlLayout EditRow()
{
    return {{}, layout::ControlKind::Edit, 0, 0, 50, 21, 0, "text"};
}

layout::FormDescription<TestControls, TestField> Description(std::vector<R::Row> rows)
{
    return {{"TestForm", "Test", 0, 0, 200, 100}, std::move(rows)};
}

}  // namespace

class FormLayerTest : public QObject {
    Q_OBJECT

private slots:
    // Checks both ways to a control: through the form's member and through the field index. They
    // must lead to the same widget, and text written or read through the view must be that
    // widget's text.
    void rowsFillTheirMembersAndFields()
    {
        TestForm form;
        const auto fields = layout::BuildForm(
            form, form, Description({LAYOUT_FIELD(R, Edit1, EditRow()), LAYOUT_FIELD(R, Edit2, EditRow())}));
        QVERIFY(form.Edit1 && form.Edit2);
        QCOMPARE(form.Edit1->objectName(), QStringLiteral("Edit1"));  // named after its member
        QCOMPARE(&fields[TestField::Edit2], form.Edit2);
        // The view is built on the fields returned by BuildForm, so these must outlive it. Edit1
        // is written through it and Edit2 still reads "text", its initial text from EditRow.
        layout::WindowFields<qtforms::Kit, TestField, layout::FieldView<TestField>> view(fields,
                                                                                       layout::TextEncoding::Utf8);
        view.SetText(TestField::Edit1, "written");
        QCOMPARE(form.Edit1->text(), QStringLiteral("written"));
        QCOMPARE(QString::fromStdString(view.Text(TestField::Edit2)), QStringLiteral("text"));
    }

    void descriptionsThatDoNotFitFail_data()
    {
        // The column holds an index into the descriptions of the test function below, so the rows
        // here and the entries there must keep the same order.
        QTest::addColumn<int>("which");
        QTest::newRow("a control of another kind than its member") << 0;
        QTest::newRow("two controls of one name") << 1;
        QTest::newRow("a field of the core with no edit control") << 2;
        QTest::newRow("a field with two edit controls") << 3;
    }

    void descriptionsThatDoNotFitFail()
    {
        QFETCH(int, which);
        // Entry 0 puts an edit layout on the button member. Entry 1 binds a second row under the
        // name "Edit2". Entry 2 adds Edit2 as a plain control, which leaves TestField::Edit2
        // without an edit. Entry 3 ties the Edit2 control to TestField::Edit1, which already has
        // one.
        const std::vector<std::vector<R::Row>> descriptions{
            {LAYOUT_FIELD(R, Edit1, EditRow()), LAYOUT_FIELD(R, Edit2, EditRow()), LAYOUT_CONTROL(R, Button1, EditRow())},
            {LAYOUT_FIELD(R, Edit1, EditRow()), LAYOUT_FIELD(R, Edit2, EditRow()), R::Bind(&TestControls::Edit1, "Edit2", EditRow())},
            {LAYOUT_FIELD(R, Edit1, EditRow()), LAYOUT_CONTROL(R, Edit2, EditRow())},
            {LAYOUT_FIELD(R, Edit1, EditRow()), R::Bind(&TestControls::Edit2, "Edit2", EditRow(), TestField::Edit1)},
        };
        // The function runs once for each data row, so each description meets a new form with no
        // controls from an earlier attempt.
        TestForm form;
        QVERIFY_THROWS_EXCEPTION(layout::FormDescriptionError,
                                 layout::BuildForm(form, form, Description(descriptions.at(which))));
    }

    void anyErrorLeavingAClickIsShownAndTheProgramGoesOn()
    {
        // Must exist before the first handler runs, as it collects each message as "title|text" in
        // errors.shown.
        windowtest::CapturedErrors errors;
        auto& application = qtforms::Application::Instance();
        // The three throws take different routes: an exception with a text of its own, a thrown
        // int that has no text, and bad_alloc, which gets a fixed wording. The first text has no
        // full stop, yet "Something broke." is expected, so one is added on the way.
        application.HandleClick([](char) { throw std::runtime_error("Something broke"); });
        application.HandleClick([](char) { throw 42; });
        application.HandleClick([](char) { throw std::bad_alloc(); });
        // A fourth handler that throws nothing shows that clicks still work after three failures,
        // and that the handler is given '.' as the separator.
        bool ran = false;
        application.HandleClick([&](char separator) { ran = separator == '.'; });
        QVERIFY(ran);
        QCOMPARE(errors.shown, (QStringList{QStringLiteral("Test|Something broke."), QStringLiteral("Test|Unknown error."),
                                           QStringLiteral("Test|Out of memory.")}));
    }
};

int main(int argc, char** argv)
{
    return windowtest::RunWindowTests<FormLayerTest>("form_layer_test", "Test", argc, argv);
}

#include "form_layer_test.moc"
