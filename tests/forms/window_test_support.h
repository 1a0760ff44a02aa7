#pragma once
// Helpers shared by the window tests: errors captured instead of shown in a modal box, the
// real modal box answered by a timer, and the Tab walk.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/forms/application.h"

namespace windowtest {

// An error box that no test expected fails the test instead of blocking on a modal box.
inline void UnexpectedError(const QString& caption, const QString& text)
{
    QTest::qFail(qPrintable(QStringLiteral("unexpected error box: ") + caption + QStringLiteral(": ") + text),
                 __FILE__, __LINE__);
}

// Replaces the error box with a list of (caption, text) for the life of the object.
class CapturedErrors {
public:
    CapturedErrors()
    {
        forms::Application::Instance().SetErrorPresenter(
            [this](const QString& caption, const QString& text) { shown << caption + QStringLiteral("|") + text; });
    }
    ~CapturedErrors() { forms::Application::Instance().SetErrorPresenter(UnexpectedError); }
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
int RunWindowTests(const char* programName, const QString& title, int argc, char** argv,
                   ErrorBox errorBox = ErrorBox::FailsTheTest)
{
    forms::Application application(programName);
    application.SetTitle(title);
    if (errorBox == ErrorBox::FailsTheTest)
        application.SetErrorPresenter(UnexpectedError);
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace windowtest
