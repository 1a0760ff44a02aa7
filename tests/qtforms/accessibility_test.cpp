// What a screen reader finds in both windows: every visible control with a name taken from
// the label beside it and the role of its kind, and the error box as an alert.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "grid/app/qtforms/tdgrid1.h"
#include "platform/qtforms/application.h"
#include "platform/qtforms/list_box.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/app/qtforms/tform1.h"
#include "window_test_support.h"

namespace {

// The control is looked up by its object name; the role and the name are what the accessibility
// layer must report for it.
struct Expected {
    const char* control;
    QAccessible::Role role;
    const char* name;
};

// Works in two passes: the listed controls are compared exactly, then the window's direct children
// are swept for a focusable control without a name. A failing check returns from this helper only;
// the test is marked as failed, but its caller carries on with the next statement.
void CheckControls(QWidget& window, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected) {
        // The lookup is by object name, so renaming a control breaks it here, with the missing
        // name in the message.
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(e.control));
        QVERIFY2(control, e.control);
        // Qt owns the interface and keeps it in its cache, so it must not be deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && accessible->isValid(), e.control);
        QCOMPARE(accessible->role(), e.role);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(e.name));
        QVERIFY2(!accessible->state().invisible, e.control);
    }
    // Every visible control that takes focus has a name to announce.
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Labels normally take no focus and are skipped, as are hidden controls; a screen reader
        // user cannot land on either with Tab.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The window has to be shown and exposed first, since CheckControls rejects a control whose
    // state is invisible and its sweep passes over hidden ones.
    void almanorControls()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CheckControls(form, {
            {"Edit2", QAccessible::EditableText, "Station A latitude"},
            {"Edit1", QAccessible::EditableText, "Station A longitude"},
            {"Edit11", QAccessible::EditableText, "Station B latitude"},
            {"Edit10", QAccessible::EditableText, "Station B longitude"},
            {"Edit4", QAccessible::EditableText, "Month"},
            {"Edit5", QAccessible::EditableText, "Day"},
            {"Edit9", QAccessible::EditableText, "Year"},
            {"Button2", QAccessible::Button, "Calculate"},
            {"ListBox1", QAccessible::List, "Sunrise and sunset table"},
            {"Label3", QAccessible::StaticText, "Latitude"},
        });
        // The list's name says only what the table is; the meaning of its columns has to come from
        // the description, so two of the column phrases are looked for there.
        const QString description =
            QAccessible::queryAccessibleInterface(form.ListBox1)->text(QAccessible::Description);
        QVERIFY(description.contains(QStringLiteral("station A sunrise")));
        QVERIFY(description.contains(QStringLiteral("day of the year")));
    }

    void loxbearControls()
    {
        TDGrid1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CheckControls(form, {
            {"Edit4", QAccessible::EditableText, "1st Grid"},
            {"Edit7", QAccessible::EditableText, "2nd Grid"},
            {"Edit3", QAccessible::EditableText, "Bearing from G1 to G2"},
            {"Edit8", QAccessible::EditableText, "Distance in kilometers"},
            {"Button1", QAccessible::Button, "Calculate"},
        });
    }

    // The box is modal, so the click on Button2 does not return until the box is closed. The
    // inspection therefore runs from a timer inside the box's own event loop, stores what it saw
    // in the locals, and closes the box; the comparisons follow once the click has returned.
    void errorBoxIsAnAlertWithItsMessage()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // An empty year is the failing input: the integer conversion quotes the whole text, here
        // nothing, which gives the '' at the start of the expected message.
        form.Edit9->clear();
        // Stays NoRole if the timer finds no box, so the comparison after the click fails in that
        // case too.
        QAccessible::Role role = QAccessible::NoRole;
        QString announced;
        // Must be queued before the click: a statement placed after it would not run while the box
        // is open. Capturing by reference works because the click keeps this function's locals
        // alive meanwhile.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            role = accessible->role();
            // The three texts are joined so that the test does not depend on which property
            // carries the message.
            announced = accessible->text(QAccessible::Value) + accessible->text(QAccessible::Description) +
                        accessible->text(QAccessible::Name);
            // Pressing OK ends the modal loop; without it the mouse click below would never
            // return.
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(role, QAccessible::AlertMessage);
        QVERIFY2(announced.contains(QStringLiteral("'' is not a valid integer value.")), qPrintable(announced));
    }
};

int main(int argc, char** argv)
{
    // ErrorBox::Real is needed because the alert test looks for an actual modal message box.
    return windowtest::RunWindowTests<AccessibilityTest>("accessibility-test", almanor::kApplicationTitle, argc, argv, windowtest::ErrorBox::Real);
}

#include "accessibility_test.moc"
