// The form layer's guarantees that no window test meets by accident: a description that
// does not fit its form class fails at construction in every build type, and an error of
// any kind that leaves a click handler is shown and the program goes on.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "platform/forms/application.h"
#include "platform/forms/form_description.h"
#include "platform/forms/window_fields.h"
#include "window_test_support.h"

namespace {

enum class TestField { First, Second };

// The smallest form class these tests need: two edits to fill or leave out, and a button whose
// type does not fit an Edit row. The members start null, so one that no row filled can be
// recognised.
class TestForm : public QWidget {
public:
    using ControlBase = QWidget;
    using EditControl = QLineEdit;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
};

// Only the name varies between rows; the content "text" is what the tests read back from a built
// control.
forms::ControlLayout EditRow(const char* name)
{
    return {name, forms::ControlKind::Edit, 0, 0, 50, 21, 0, "text"};
}

forms::FormDescription<TestForm> Description(std::vector<forms::ControlRow<TestForm>> rows)
{
    return {{"TestForm", "Test", 0, 0, 200, 100}, std::move(rows)};
}

}  // namespace

class FormLayerTest : public QObject {
    Q_OBJECT

private slots:
    void rowsFillTheirMembers()
    {
        TestForm form;
        forms::BuildForm(form, Description({forms::Bind(&TestForm::Edit1, EditRow("Edit1")),
                                            forms::Bind(&TestForm::Edit2, EditRow("Edit2"))}));
        // QVERIFY returns from the test when it fails, so the lines below never follow a null
        // pointer.
        QVERIFY(form.Edit1 && form.Edit2);
        QCOMPARE(form.Edit1->objectName(), QStringLiteral("Edit1"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("text"));
    }

    void aControlOfAnotherKindThanItsMemberFails()
    {
        // The row describes an edit while the member points to a button, and building the form has
        // to report that.
        TestForm form;
        QVERIFY_THROWS_EXCEPTION(forms::FormDescriptionError,
                                 forms::BuildForm(form, Description({forms::Bind(&TestForm::Button1, EditRow("Button1"))})));
    }

    void twoControlsOfOneNameFail()
    {
        // The rows fill two different members, so the shared object name is the only reason left
        // for the failure.
        TestForm form;
        QVERIFY_THROWS_EXCEPTION(forms::FormDescriptionError,
                                 forms::BuildForm(form, Description({forms::Bind(&TestForm::Edit1, EditRow("Edit1")),
                                                                     forms::Bind(&TestForm::Edit2, EditRow("Edit1"))})));
    }

    void aFieldWhoseMemberNoRowFilledFails()
    {
        TestForm form;
        // Building succeeds with a row missing: Edit2 just stays null, and it is the check of the
        // fields against the members that finds it.
        forms::BuildForm(form, Description({forms::Bind(&TestForm::Edit1, EditRow("Edit1"))}));
        const std::vector<forms::FieldMember<TestForm, TestField>> fields = {{TestField::First, &TestForm::Edit1},
                                                                             {TestField::Second, &TestForm::Edit2}};
        QVERIFY_THROWS_EXCEPTION(forms::FormDescriptionError, forms::CheckFieldMembers(form, fields));
        // And a field that is not mapped at all fails when it is used.
        const std::vector<forms::FieldMember<TestForm, TestField>> partial = {{TestField::First, &TestForm::Edit1}};
        // This has to pass: the check goes by the entries it is given and does not ask whether
        // each value of the enum has one. The gap shows only when Second is read below.
        forms::CheckFieldMembers(form, partial);
        forms::WindowFields<TestForm, TestField, forms::FieldView<TestField>> view(form, partial,
                                                                                   forms::TextEncoding::Utf8);
        QCOMPARE(QString::fromStdString(view.Text(TestField::First)), QStringLiteral("text"));
        QVERIFY_THROWS_EXCEPTION(forms::FormDescriptionError, view.Text(TestField::Second));
    }

    void anyErrorLeavingAClickIsShownAndTheProgramGoesOn()
    {
        // Collects the messages for the length of this test; its destructor puts back the
        // presenter that fails a test on an unexpected error.
        windowtest::CapturedErrors errors;
        auto& application = forms::Application::Instance();
        // Three kinds of throw are tried: an exception with a message, a value that is no
        // exception at all, and bad_alloc, which derives from std::exception yet is expected with
        // a text of its own.
        application.HandleClick([](char) { throw std::runtime_error("Something broke"); });
        application.HandleClick([](char) { throw 42; });
        application.HandleClick([](char) { throw std::bad_alloc(); });
        // A click after three failed ones must still run its handler and be given the separator.
        bool ran = false;
        application.HandleClick([&](char separator) { ran = separator == '.'; });
        QVERIFY(ran);
        // The part before the bar is the title set in main. "Something broke" was thrown without a
        // full stop and is shown with one.
        QCOMPARE(errors.shown, (QStringList{QStringLiteral("Test|Something broke."), QStringLiteral("Test|Unknown error."),
                                           QStringLiteral("Test|Out of memory.")}));
    }
};

int main(int argc, char** argv)
{
    // The application object is created before the test object and outlives it, as widgets need
    // one to exist.
    return windowtest::RunWindowTests<FormLayerTest>("form_layer_test", QStringLiteral("Test"), argc, argv);
}

#include "form_layer_test.moc"
