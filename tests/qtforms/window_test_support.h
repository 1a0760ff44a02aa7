#pragma once
// Helpers shared by the window tests: errors captured instead of shown in a modal box, the
// real modal box answered by a timer, the Tab walk, and the walk over a window's description
// that checks the window was built as described.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/layout/form_layout.h"
#include "platform/qtforms/application.h"
#include "platform/qtforms/list_box.h"
#include "platform/qtforms/upper_case_edit.h"

namespace windowtest {

// An error box that no test expected fails the test instead of blocking on a modal box.
inline void UnexpectedError(const std::string& caption, const std::string& text)
{
    QTest::qFail(("unexpected error box: " + caption + ": " + text).c_str(), __FILE__, __LINE__);
}

// Replaces the error box with a list of (caption, text) for the life of the object.
class CapturedErrors {
public:
    CapturedErrors()
    {
        qtforms::Application::Instance().SetErrorPresenter([this](const std::string& caption, const std::string& text) {
            shown << QString::fromStdString(caption + "|" + text);
        });
    }
    ~CapturedErrors() { qtforms::Application::Instance().SetErrorPresenter(UnexpectedError); }
    QStringList shown;
};

// What the real modal box showed before the timer pressed its OK button.
struct ModalBoxSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
    Qt::TextFormat format = Qt::AutoText;
};

// Arms a timer that finds the modal box, records it and presses OK.
inline void AnswerNextModalBox(ModalBoxSeen& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.modal = box->isModal();
        seen.format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
}

inline QStringList ToQStringList(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

// Replaces a field's text by typing, as a user would.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The object names met when Tab is pressed `steps` times from `start`.
inline QStringList TabWalk(QWidget& window, QWidget* start, int steps)
{
    QStringList names;
    start->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < steps; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        names << (focused ? focused->objectName() : QStringLiteral("<none>"));
    }
    return names;
}

// The body of every window test program: the application object under the program's title,
// with errors failing the test unless the real error box is asked for, then the tests.
enum class ErrorBox { FailsTheTest, Real };

template <class Tests>
int RunWindowTests(const char* programName, const std::string& title, int argc, char** argv,
                   ErrorBox errorBox = ErrorBox::FailsTheTest)
{
    qtforms::Application application(programName);
    application.SetTitle(title);
    if (errorBox == ErrorBox::FailsTheTest)
        application.SetErrorPresenter(UnexpectedError);
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

// "caption|text" as CapturedErrors records an error box of the program titled `title`.
inline QString Shown(const char* title, const char* text)
{
    return QString::fromUtf8(title) + QLatin1Char('|') + QString::fromUtf8(text);
}

// The control a description row describes, found by its name.
template <class Row>
QWidget* ControlOf(QWidget& form, const Row& row)
{
    return form.findChild<QWidget*>(QString::fromStdString(row.layout.name));
}

// The names of the shown controls in the order Tab reaches them, as described.
template <class Description>
QStringList DescribedTabWalk(const Description& description)
{
    std::vector<const layout::ControlLayout*> stops;
    for (const auto& row : description.controls)
        if (row.layout.tabOrder >= 0 && row.layout.visible && !row.layout.needsLocation)
            stops.push_back(&row.layout);
    std::stable_sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
    QStringList names;
    for (const auto* stop : stops)
        names << QString::fromStdString(stop->name);
    return names;
}

// Checks one built control against its row: kind, member, geometry, text, visibility, tab
// stop, font, colours, capitals and what a screen reader is told. QCOMPARE returns from here
// on the first difference; the caller sees it in QTest::currentTestFailed().
template <class Row>
void CheckControl(QWidget& form, const typename Row::Control* member, const Row& row)
{
    const layout::ControlLayout& c = row.layout;
    const QByteArray what = QByteArray::fromStdString(c.name);
    QWidget* control = ControlOf(form, row);
    QVERIFY2(control, what);
    QVERIFY2(control == member, what);  // the row filled its member with the control of its name
    const QString text = QString::fromStdString(c.text);
    switch (c.kind) {
    case layout::ControlKind::Label: {
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY2(label, what);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), QPoint(c.left, c.top));
        QCOMPARE(label->wordWrap(), c.wordWrap);
        // A label sizes itself to show its whole text; a wrapped one keeps its width.
        QVERIFY2(label->width() >= label->sizeHint().width() || c.wordWrap, what);
        if (c.wordWrap)
            QVERIFY2(label->width() >= c.width && label->height() >= label->heightForWidth(label->width()), what);
        break;
    }
    case layout::ControlKind::Edit: {
        auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY2(edit, what);
        QCOMPARE(edit->text(), text);
        QCOMPARE(qobject_cast<qtforms::UpperCaseEdit*>(edit) != nullptr, c.upperCase);
        break;
    }
    case layout::ControlKind::Button: {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY2(button, what);
        QCOMPARE(button->text(), QString::fromStdString(layout::TextWithAccessKey(c)));  // "&Today": Alt+T
        QVERIFY2(!button->isDefault() && !button->autoDefault(), what);
        break;
    }
    case layout::ControlKind::ListBox:
        QVERIFY2(qobject_cast<qtforms::ListBox*>(control), what);
        break;
    }
    if (c.kind != layout::ControlKind::Label)
        QCOMPARE(control->geometry(), QRect(c.left, c.top, c.width, c.height));
    QCOMPARE(control->isVisible(), c.visible);
    QCOMPARE(control->focusPolicy() == Qt::NoFocus, c.tabOrder < 0);
    QCOMPARE(control->font().pixelSize(), c.font.pixelHeight);
    QCOMPARE(control->font().bold(), c.font.bold);
    QCOMPARE(control->accessibleName(), QString::fromStdString(c.accessibleName));
    QCOMPARE(control->accessibleDescription(), QString::fromStdString(c.accessibleDescription));
    const QPalette& palette = control->palette();
    switch (c.colour) {
    case layout::SystemColour::BtnFace:
        QCOMPARE(palette.color(QPalette::Window), palette.color(QPalette::Button));
        QVERIFY2(control->autoFillBackground(), what);
        break;
    case layout::SystemColour::InfoBk:
        QCOMPARE(palette.color(QPalette::Base), palette.color(QPalette::ToolTipBase));
        break;
    case layout::SystemColour::Inherit:
        QCOMPARE(palette.color(QPalette::Base), form.palette().color(QPalette::Base));
        break;
    }
}

// Walks `description` over the shown window `form` (also its controls): the window's caption,
// outer size and font, every row's control, and the Tab order through the shown controls.
template <class Controls, class Field>
void CheckBuiltAsDescribed(QWidget& form, const std::type_identity_t<Controls>& controls,
                           const layout::FormDescription<Controls, Field>& description)
{
    const layout::WindowLayout& window = description.window;
    QCOMPARE(form.objectName(), QString::fromStdString(window.name));
    QCOMPARE(form.windowTitle(), QString::fromStdString(window.caption));
    QCOMPARE(form.frameGeometry().size(), QSize(window.width, window.height));
    QCOMPARE(form.font().pixelSize(), window.font.pixelHeight);
    for (const auto& row : description.controls) {
        if (row.layout.needsLocation) {  // an action from where the device is: the pages' alone
            QVERIFY2(!row.member(controls), row.layout.name.c_str());
            continue;
        }
        CheckControl(form, row.member(controls), row);
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList stops = DescribedTabWalk(description);
    QVERIFY(!stops.isEmpty());
    QWidget* first = form.findChild<QWidget*>(stops.front());
    // Round the window once: every stop in order, then back to the first.
    QCOMPARE(TabWalk(form, first, static_cast<int>(stops.size())), stops.mid(1) << stops.front());
}

}  // namespace windowtest
