// The Almanor window driven as a user would: typing, clicking, Tab, and the error box.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "../qtforms/window_test_support.h"
#include "platform/qtforms/list_box.h"
#include "sunrise/app/day_and_night.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/core/common_hours.h"
#include "sunrise/app/qtforms/tform1.h"
#include "platform/runtime/utc_clock.h"
#include "tests/support/stations.h"

using windowtest::CapturedErrors;


namespace {
QStringList CoreRows(const sunrise::SunTableInput& input)
{
    return windowtest::ToQStringList(testsupport::CoreRows(input));
}
const sunrise::SunTableInput& kDefaults = testsupport::kDefaultTableInput;

// What a screen reader was last told without the focus moving.
QString LastAnnouncement(QWidget& window)
{
    auto* announcer = window.findChild<QWidget*>(QStringLiteral("formsAnnouncer"));
    return announcer ? announcer->accessibleName() : QString();
}
// Opens the list's context menu and clicks its item at `index` as a hand does: onto the
// item, then the click (a menu takes no release from a pointer that has not moved since it
// opened: Qt 6.8 counts the moves). The item's text and key, as offered.
QString ChooseFromContextMenu(QListWidget& list, int index)
{
    QString offered;
    QTimer::singleShot(0, [&offered, index] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* action = menu->actions().value(index);
        offered = action->text() + u' ' + action->shortcut().toString();
        const QPoint item = menu->actionGeometry(action).center();
        for (int step = 8; step >= 0; --step)
            QTest::mouseMove(menu, item + QPoint(step, 0));
        QTest::mouseClick(menu, Qt::LeftButton, {}, item);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), list.mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(list.viewport(), &event);
    return offered;
}
}  // namespace

class AlmanorWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void builtAsDescribed()
    {
        windowtest::CheckBuiltAsDescribed(*form, *form, almanor::DescribeForm1<qtforms::Kit>());
        QCOMPARE(form->ListBox1->count(), 0);
    }

    void calculateWithTheDefaults()
    {
        CapturedErrors errors;
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        const QStringList rows = form->ListBox1->Lines();
        QCOMPARE(rows.size(), 32);
        QCOMPARE(rows, CoreRows(kDefaults));
        QCOMPARE(rows.first(), QStringLiteral("1313          0011          2/15            1703          0658             46"));
        QCOMPARE(rows.at(14),
                 QStringLiteral("1259          0024          3/1              1723          0637             60"));
        QVERIFY(rows.last().startsWith(QStringLiteral("1237          0039          3/18  ")));
        QVERIFY(rows.last().endsWith(QStringLiteral("             77")));
        QCOMPARE(form->Edit3->text(), QStringLiteral("77"));
        QCOMPARE(form->ListBox1->visualItemRect(form->ListBox1->item(0)).height(), 16);  // item height
        QVERIFY(errors.shown.isEmpty());
        // A second Calculate replaces the table rather than adding to it.
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(form->ListBox1->count(), 32);
    }

    // Each row types into fields after a Calculate with the defaults has listed 32 rows.
    void errorsAreShownAndTheStateKept_data()
    {
        QTest::addColumn<QStringList>("typed");  // field name, text, field name, text, ...
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rowsAfter");
        QTest::addColumn<QString>("edit3After");
        QTest::addColumn<QString>("lastRowDate");
        QTest::newRow("not a coordinate") << QStringList{"Edit2", "abc"}
                                          << "'abc' is not a valid floating point value." << 32 << "77" << "3/18";
        QTest::newRow("the first failing field in reading order")
            << QStringList{"Edit11", "south", "Edit10", "east", "Edit5", "x"}
            << "'east' is not a valid floating point value." << 32 << "77" << "3/18";
        QTest::newRow("empty year") << QStringList{"Edit9", ""} << "'' is not a valid integer value." << 32 << "77"
                                    << "3/18";
        QTest::newRow("beyond the double range") << QStringList{"Edit1", "1E400"} << "Floating point overflow." << 32
                                                 << "77" << "3/18";
        QTest::newRow("a fault during the run keeps the rows before it")
            << QStringList{"Edit2", "66.98", "Edit4", "12", "Edit5", "1"} << "Invalid floating point operation." << 6
            << "340" << "12/6";
    }

    void errorsAreShownAndTheStateKept()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, rowsAfter);
        QFETCH(QString, edit3After);
        QFETCH(QString, lastRowDate);
        CapturedErrors errors;
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        for (int i = 0; i + 1 < typed.size(); i += 2)
            windowtest::TypeInto(form->findChild<QLineEdit*>(typed[i]), typed[i + 1]);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown, QStringList{windowtest::Shown(almanor::kApplicationTitle, message.toUtf8())});
        QCOMPARE(form->ListBox1->count(), rowsAfter);
        QCOMPARE(form->Edit3->text(), edit3After);
        QVERIFY(form->ListBox1->Lines().last().contains(lastRowDate + QStringLiteral("  ")));
        // After OK the window works as before: with the fields typed back as they started,
        // the default table again.
        for (const auto& row : almanor::DescribeForm1<qtforms::Kit>().controls)
            if (typed.contains(QString::fromStdString(row.layout.name)))
                windowtest::TypeInto(form->findChild<QLineEdit*>(QString::fromStdString(row.layout.name)),
                                     QString::fromStdString(row.layout.text));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown.size(), 1);
        QCOMPARE(form->ListBox1->Lines(), CoreRows(kDefaults));
    }

    // Today writes today's UTC date into the three date fields, by a click or Alt+T, and
    // nothing else; it is the stop after the table.
    void todayWritesTheDateFieldsOnly_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("clicked") << false;
        QTest::newRow("Alt+T") << true;
    }

    void todayWritesTheDateFieldsOnly()
    {
        QFETCH(bool, byKey);
        runtime::SetUtcClock([] { return std::int64_t{1798928040}; });  // 2027-01-02 22:14 UTC
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        const QStringList before = form->ListBox1->Lines();
        const auto others = [&] {
            return QStringList{form->Edit1->text(), form->Edit2->text(), form->Edit3->text(), form->Edit10->text(),
                               form->Edit11->text()};
        };
        const QStringList othersBefore = others();
        if (byKey) {
            // The key is the window's own: it works in the active window.
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            form->Edit1->setFocus();
            // Through the window system, as a keyboard's key comes: shortcuts are looked up there.
            QTest::keyClick(form->windowHandle(), Qt::Key_T, Qt::AltModifier);
            QTRY_COMPARE(form->Edit9->text(), QStringLiteral("2027"));  // the button shows itself pressed first
        } else {
            QTest::mouseClick(form->Button4, Qt::LeftButton);
        }
        runtime::SetUtcClock({});
        QCOMPARE((QStringList{form->Edit4->text(), form->Edit5->text(), form->Edit9->text()}),
                 (QStringList{"1", "2", "2027"}));
        QCOMPARE(others(), othersBefore);
        QCOMPARE(form->ListBox1->Lines(), before);  // the user then presses Calculate
        QCOMPARE(LastAnnouncement(*form), QStringLiteral("Today in UTC: January 2, 2027"));
        QCOMPARE(form->Button4->text(), QStringLiteral("&Today"));
        form->ListBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->ListBox1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button4);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(form->ListBox1->Lines().first().contains(QStringLiteral("1/2")));
    }

    void polarStopIsQuiet()
    {
        CapturedErrors errors;
        windowtest::TypeInto(form->Edit2, QStringLiteral("67"));
        windowtest::TypeInto(form->Edit1, QStringLiteral("0"));
        windowtest::TypeInto(form->Edit11, QStringLiteral("33.01"));
        windowtest::TypeInto(form->Edit10, QStringLiteral("96.892"));
        windowtest::TypeInto(form->Edit4, QStringLiteral("12"));
        windowtest::TypeInto(form->Edit5, QStringLiteral("1"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(errors.shown.isEmpty());
        QCOMPARE(form->ListBox1->count(), 6);
        QCOMPARE(form->Edit3->text(), QStringLiteral("340"));
    }

    void enterInAFieldCalculatesNothing()
    {
        CapturedErrors errors;
        QSignalSpy clicks(form->Button2, &QPushButton::clicked);
        form->Edit5->setFocus();
        QTest::keyClick(form->Edit5, Qt::Key_Return);
        QTest::keyClick(form->Edit5, Qt::Key_Enter);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(form->ListBox1->count(), 0);
    }

    // Ctrl+C, Ctrl+Insert and Copy in the list's context menu each copy every row as the
    // list shows it, one per line, and a listener hears how many.
    void theTableIsCopied_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Ctrl+C") << 0;
        QTest::newRow("Ctrl+Insert") << 1;
        QTest::newRow("context menu") << 2;
    }
    void theTableIsCopied()
    {
        QFETCH(int, way);
        CapturedErrors errors;
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        form->ListBox1->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        if (way == 0) {
            QTest::keyClick(form->ListBox1, Qt::Key_C, Qt::ControlModifier);
        } else if (way == 1) {
            QTest::keyClick(form->ListBox1, Qt::Key_Insert, Qt::ControlModifier);
        } else {
            QCOMPARE(ChooseFromContextMenu(*form->ListBox1, 0), QStringLiteral("&Copy Ctrl+C"));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), CoreRows(kDefaults).join(u'\n') + u'\n');
        QCOMPARE(LastAnnouncement(*form), QStringLiteral("32 rows copied"));
        // The window's focus stays on the list (offscreen, no window is activated again after
        // a popup, so the application's focus is not checked here).
        QCOMPARE(form->focusWidget(), form->ListBox1);
    }

    // "Day and night" from the list's key and from its context menu: the second window, its
    // words first and with the focus, the picture of the latest table, Escape to close it.
    void dayAndNightOpensFromTheList_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Ctrl+D") << false;
        QTest::newRow("context menu") << true;
    }
    void dayAndNightOpensFromTheList()
    {
        QFETCH(bool, fromMenu);
        const auto open = [&] {
            form->ListBox1->setFocus();
            if (!fromMenu) {
                QTest::keyClick(form->ListBox1, Qt::Key_D, Qt::ControlModifier);
                return;
            }
            QCOMPARE(ChooseFromContextMenu(*form->ListBox1, 1), QStringLiteral("Day and &night Ctrl+D"));
        };
        // Before any table the window says so.
        open();
        qtforms::PictureWindow* window = form->DayAndNightWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Day and night at both stations"));
        QCOMPARE(window->Words(), QString::fromUtf8(almanor::kNoTableYet));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());

        // After Calculate: the defaults' common hours, read first (the focus is on them).
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        open();
        QVERIFY(window->isVisible());
        QCOMPARE(window->Words(), QString::fromStdString(testsupport::DefaultDayAndNightWords()));
        QVERIFY(window->Words().startsWith(QStringLiteral("Station A at 33.01\u00B0 N, 96.892\u00B0 W; station B at "
                                                          "43.83\u00B0 S, 176.5\u00B0 W; February 15 to March 18, 2002. ")));
        QCOMPARE(window->focusWidget()->accessibleName(), QStringLiteral("Common hours"));

        // It follows the next Calculate while it is open: polar night cuts the table short.
        for (const auto& [field, text] : {std::pair{form->Edit2, "67"}, {form->Edit1, "0"}, {form->Edit4, "12"},
                                          {form->Edit5, "1"}}) {
            field->setText(QString::fromUtf8(text));
        }
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(window->Words().endsWith(
            QStringLiteral("The table stops after December 6: the next day the sun neither rises nor sets at one of the stations.")));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // While the run holds today the picture's words begin with the sky now, and an open window
    // is made again at each new minute, the reader's place in the words kept; hidden, it
    // keeps no timer.
    void dayAndNightTellsNowAndKeepsCurrent()
    {
        std::int64_t clock = 1798928040;  // 2027-01-02 22:14 UTC
        runtime::SetUtcClock([&clock] { return clock; });
        QTest::mouseClick(form->Button4, Qt::LeftButton);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        form->ListBox1->setFocus();
        QTest::keyClick(form->ListBox1, Qt::Key_D, Qt::ControlModifier);
        qtforms::PictureWindow* window = form->DayAndNightWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY2(window->Words().startsWith(QStringLiteral(
                     "Now 2214 UTC: both stations in daylight until 2332 UTC (1 h 18 min); no grey line in the rest "
                     "of the table.\nStation A at 33.01\u00B0 N")),
                 qPrintable(window->Words()));
        QVERIFY(window->MinuteTimer()->isActive());
        QCOMPARE(window->MinuteTimer()->interval(), 60000);  // 2214 on the dot: a minute to 2215

        auto* words = window->findChild<QPlainTextEdit*>();
        QTextCursor place = words->textCursor();
        place.setPosition(40);
        words->setTextCursor(place);
        clock += 60;
        window->MinuteTimer()->start(0);  // the minute's end, come early
        QTRY_VERIFY(window->Words().startsWith(QStringLiteral("Now 2215 UTC: ")));
        QCOMPARE(words->textCursor().position(), 40);
        QVERIFY(window->MinuteTimer()->isActive());  // and waiting for the next

        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(!window->MinuteTimer()->isActive());
        runtime::SetUtcClock({});
    }

    void anEmptyTableLeavesTheClipboard()
    {
        form->ListBox1->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        QTest::keyClick(form->ListBox1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("earlier"));
        QCOMPARE(LastAnnouncement(*form), QStringLiteral("no rows to copy"));
    }

    void theRealErrorBox()
    {
        // The application's own box: caption, stop icon, one OK button, modal, plain text.
        qtforms::Application::Instance().SetErrorPresenter({});
        windowtest::ModalBoxSeen seen;
        windowtest::TypeInto(form->Edit1, QStringLiteral("<b>abc</b>"));
        windowtest::AnswerNextModalBox(seen);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(seen.caption, QString::fromUtf8(almanor::kApplicationTitle));
        QCOMPARE(seen.text, QStringLiteral("'<b>abc</b>' is not a valid floating point value."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
        QCOMPARE(seen.format, Qt::PlainText);
        qtforms::Application::Instance().SetErrorPresenter(windowtest::UnexpectedError);
    }

    void picture()
    {
        CapturedErrors errors;
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        const QImage image = form->grab().toImage();
        QCOMPARE(image.size(), form->size());
        QVERIFY(image.save(QStringLiteral(TIRVANE_PICTURE_DIR "/almanor.png")));
    }
};

int main(int argc, char** argv)
{
    return windowtest::RunWindowTests<AlmanorWindowTest>("almanor-window-test", almanor::kApplicationTitle, argc,
                                                         argv);
}

#include "almanor_window_test.moc"
