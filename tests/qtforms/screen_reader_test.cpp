// What a screen reader depends on, checked through QAccessible alone (run on an X server
// with the accessibility bus: tests/with_accessibility_bus.sh): each edit field's
// text interface (whole text, one attribute run over it, caret, selection), the order in
// which a field's focus and selection are reported, the table's rows in words and row 1
// read on entering the list, the outcome announced after "Calculate", the windows' role,
// the results' descriptions after an error, undo after lower-case typing, and Enter on the
// focused button.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "grid/app/dgrid1_description.h"
#include "grid/app/qtforms/tdgrid1.h"
#include "platform/qtforms/list_box.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/app/qtforms/tform1.h"
#include "window_test_support.h"

namespace {

// Records the accessibility events sent while it lives (in place of the platform bridge).
struct RecordedEvent {
    // The child is a 0-based index within the object, so a Focus event on the list with child 0
    // means its first row.
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;  // the object's accessible name when the event was sent
};

// Qt's update handler is a plain function without a context argument, so the place to record has
// to be a global. It is null while no EventRecorder lives, and it holds one target, so recorders
// must not overlap.
std::vector<RecordedEvent>* recording = nullptr;

// Copies what is needed out of the event, which belongs to the sender and may be gone once this
// returns. The name is read now because the object may be renamed later.
void Record(QAccessibleEvent* event)
{
    if (!recording)
        return;
    QAccessibleInterface* accessible = event->accessibleInterface();
    recording->push_back({event->type(), event->object(), event->child(),
                          accessible ? accessible->text(QAccessible::Name) : QString()});
}

// Routes accessibility events into its own list from construction to destruction. Declare it after
// the form and after any preparation whose events should not count, so that it also goes away
// before the form does.
class EventRecorder {
public:
    // The handler is installed first and the target set second; an event in between finds a null
    // target and is dropped.
    EventRecorder() : previous_(QAccessible::installUpdateHandler(Record)) { recording = &events; }
    ~EventRecorder()
    {
        // Cleared before the events vector is destroyed, so that a late event cannot be written
        // into it.
        recording = nullptr;
        QAccessible::installUpdateHandler(previous_);
    }
    // The names of the notifications shown, in order: what a screen reader announces.
    QStringList Announcements() const
    {
        QStringList said;
        for (const RecordedEvent& e : events) {
            if (e.type != QAccessible::ObjectShow)
                continue;
            // The role is asked of the object now, not when the event was sent, so the sender must
            // still exist when Announcements is called. The text comes from the recorded name.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(e.object);
            if (accessible && accessible->role() == QAccessible::Notification)
                said << e.name;
        }
        return said;
    }
    // Gives the position of the first match, or -1 if there is none. Comparing two positions shows
    // which event came first, but both must be checked against -1 beforehand.
    int IndexOf(QAccessible::Event type, QObject* object) const
    {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].type == type && events[i].object == object)
                return static_cast<int>(i);
        return -1;
    }
    // Public so that a test can clear it between two steps and look at the second alone.
    std::vector<RecordedEvent> events;

private:
    QAccessible::UpdateHandler previous_;
};

QAccessibleTextInterface* TextOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->textInterface() : nullptr;
}

// Returns the form shown and, if the window system allows, active. A failure to activate is only
// logged here: QVERIFY contains a plain return and cannot be used in a function that returns a
// value.
template <class Form>
std::unique_ptr<Form> ShownForm()
{
    auto form = std::make_unique<Form>();
    form->show();
    // Focus, and so Tab, selection and announcements, need the window to be the active one.
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitForWindowActive(form.get()) ||
        QApplication::activeWindow() != form.get())
        qWarning("the window did not become active");
    return form;
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests and skips them if it fails, so none of them
    // starts with accessibility inactive.
    void initTestCase()
    {
        // The bridge to the accessibility bus turns on shortly after start.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }

    void editFieldsReportTheirWholeTextAsOneRun()
    {
        {
            // The inner scope destroys this window before the other one opens, so the two do not
            // compete for activation and focus.
            auto almanor = ShownForm<TForm1>();
            CheckWholeTextRuns({almanor->Edit1, almanor->Edit4, almanor->Edit5, almanor->Edit9, almanor->Edit11});
        }
        auto loxbear = ShownForm<TDGrid1>();
        CheckWholeTextRuns({loxbear->Edit4, loxbear->Edit7});
        // The bearing "41" and the distance "7744" after a Calculate.
        loxbear->Button1->click();
        CheckWholeTextRuns({loxbear->Edit3, loxbear->Edit8});
        QCOMPARE(loxbear->Edit8->text(), QStringLiteral("7744"));
    }

private:
    // Declared under plain private, not private slots, so that Qt Test does not run it as a test.
    // The edits must be in an active window and must not be empty: with no text there would be no
    // selection to count.
    void CheckWholeTextRuns(std::initializer_list<QLineEdit*> edits)
    {
        for (QLineEdit* edit : edits) {
            QAccessibleTextInterface* text = TextOf(edit);
            QVERIFY2(text, qPrintable(edit->objectName()));
            const QString whole = edit->text();
            QCOMPARE(text->characterCount(), whole.size());
            QCOMPARE(text->text(0, text->characterCount()), whole);
            // The offset runs up to and including the length, because the caret can stand behind
            // the last character. For "41" the offsets 0, 1 and 2 must all report the run 0 to 2.
            for (int offset = 0; offset <= whole.size(); ++offset) {
                // -2 cannot be a valid result, so an interface that leaves the outputs untouched
                // is caught.
                int start = -2, end = -2;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, whole.size());  // not an empty run, which cuts the value short
            }
            // Focus is dropped first because setting it on a field that already has it would cause
            // no new focus event, and so no selection.
            edit->clearFocus();
            edit->setFocus(Qt::TabFocusReason);  // entered with Tab: the whole text selected
            QCOMPARE(text->cursorPosition(), edit->cursorPosition());
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(text->selectionCount(), 1);
            QCOMPARE(end - start, whole.size());
            QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), whole);
            QVERIFY(QAccessible::queryAccessibleInterface(edit)->state().editable);
        }
    }

private slots:

    void aFieldIsFocusedBeforeItsSelectionIsReported()
    {
        auto form = ShownForm<TForm1>();
        // Done before the recorder exists, so that Edit1's own focus and selection events are not
        // in the record.
        form->Edit1->setFocus(Qt::OtherFocusReason);
        EventRecorder recorder;
        QTest::keyClick(form->Edit1, Qt::Key_Tab);  // to Edit2, which selects its text
        // Retried, since the selection may be reported only after the key event has been handled.
        QTRY_VERIFY(recorder.IndexOf(QAccessible::TextSelectionChanged, form->Edit2) >= 0);
        QVERIFY(form->Edit2->hasSelectedText());
        const int focus = recorder.IndexOf(QAccessible::Focus, form->Edit2);
        QVERIFY(focus >= 0);
        QVERIFY(focus < recorder.IndexOf(QAccessible::TextSelectionChanged, form->Edit2));
        // Leaving a field says nothing about its cleared selection.
        QCOMPARE(recorder.IndexOf(QAccessible::TextSelectionChanged, form->Edit1), -1);
    }

    // Latitude counts north as positive, but longitude counts west, the opposite of the common
    // convention. The labels do not say so, which makes the description the place where a listener
    // can learn it.
    void coordinateFieldsSayTheirUnitAndSign()
    {
        auto form = ShownForm<TForm1>();
        auto description = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
        QCOMPARE(description(form->Edit2), QStringLiteral("degrees, north positive"));
        QCOMPARE(description(form->Edit11), QStringLiteral("degrees, north positive"));
        QCOMPARE(description(form->Edit1), QStringLiteral("degrees, west positive"));
        QCOMPARE(description(form->Edit10), QStringLiteral("degrees, west positive"));
    }

    void windowsAreWindows()
    {
        TForm1 almanor;
        TDGrid1 loxbear;
        QCOMPARE(QAccessible::queryAccessibleInterface(&almanor)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(&loxbear)->role(), QAccessible::Window);
        // Compared with the form's own description rather than a literal, so a changed caption
        // needs no change here.
        QCOMPARE(QAccessible::queryAccessibleInterface(&loxbear)->text(QAccessible::Name),
                 QString::fromStdString(loxbear::DescribeDGrid1<qtforms::Kit>().window.caption));
    }

    // Covers the table from calculation to reading: one announcement for the whole run, each row
    // spoken as a sentence while its visible text stays in columns, and row 1 reported when focus
    // enters the list.
    void rowsAreReadInWordsAndRowOneOnTheWayIn()
    {
        auto form = ShownForm<TForm1>();
        form->Button2->setFocus(Qt::OtherFocusReason);
        EventRecorder recorder;
        QTest::keyClick(form->Button2, Qt::Key_Space);
        // The count fits the dates: February 15 to 28 gives 14 rows and March 1 to 18 gives 18,
        // together 32. The check does not wait, so the announcement has to be sent while the key
        // is being handled.
        QCOMPARE(recorder.Announcements(), QStringList{QStringLiteral("32 rows, February 15 to March 18")});
        QCOMPARE(form->ListBox1->Lines().size(), 32);
        QCOMPARE(QApplication::focusWidget(), form->Button2);  // the announcement moves no focus

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ListBox1);
        // The spoken name reorders the columns: the date, third in the visible row, comes first,
        // and "1313" becomes "13:13". Day 46 is the 31 days of January plus 15.
        QCOMPARE(list->child(0)->text(QAccessible::Name),
                 QStringLiteral("February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, "
                                "sunset 06:58; day 46"));
        QCOMPARE(form->ListBox1->item(0)->text(),
                 QStringLiteral("1313          0011          2/15            1703          0658             46"));

        // Without this, an event from the calculation could satisfy the check for the focus on row
        // 1.
        recorder.events.clear();
        form->ListBox1->setFocus(Qt::TabFocusReason);
        // The event must name the list and child 0: focus on the list alone would not make a
        // screen reader read the row. The retry allows for it being sent after setFocus has
        // returned.
        QTRY_VERIFY(std::any_of(recorder.events.begin(), recorder.events.end(), [&](const RecordedEvent& e) {
            return e.type == QAccessible::Focus && e.object == form->ListBox1 && e.child == 0;
        }));
        QCOMPARE(form->ListBox1->currentRow(), 0);
        QTest::keyClick(form->ListBox1, Qt::Key_Down);
        QCOMPARE(form->ListBox1->currentRow(), 1);  // the first Down goes to row 2, after row 1 was read
    }

    // The message box is spoken by itself, so an announcement on top of it would talk over the
    // error. Exactly one error and no announcement are expected.
    void aRunThatFailsAnnouncesNothingItsErrorBoxSpeaks()
    {
        auto form = ShownForm<TForm1>();
        // Collects the error so that it can be counted after the click.
        windowtest::CapturedErrors errors;
        form->Edit9->clear();
        form->Button2->setFocus(Qt::OtherFocusReason);
        EventRecorder recorder;
        form->Button2->click();
        QCOMPARE(errors.shown.size(), 1);
        QVERIFY(recorder.Announcements().isEmpty());
    }

    void loxbearAnnouncesItsResultAndTellsWhichPairTheyBelongTo()
    {
        auto form = ShownForm<TDGrid1>();
        auto description = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
        form->Button1->setFocus(Qt::OtherFocusReason);
        {
            EventRecorder recorder;
            form->Button1->click();
            QCOMPARE(recorder.Announcements(),
                     QStringList{QStringLiteral("Bearing 41 degrees, distance 7744 kilometers; "
                                                "long path 221 degrees, 32196 kilometers")});
        }
        QCOMPARE(description(form->Edit3), QStringLiteral("for EM13NA to JO01UB"));
        QCOMPARE(description(form->Edit8), QStringLiteral("for EM13NA to JO01UB"));
        QCOMPARE(description(form->Edit9), QStringLiteral("for EM13NA to JO01UB"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Edit9)->text(QAccessible::Name), QStringLiteral("Long path"));

        windowtest::CapturedErrors errors;
        form->Edit4->setText(QStringLiteral("CR09TX"));
        form->Edit7->setText(QStringLiteral("LA00TA"));
        form->Button1->click();
        QCOMPARE(errors.shown.size(), 1);
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));  // kept, as the window does
        const QString earlier = QStringLiteral("earlier result, for EM13NA to JO01UB; the last Calculate gave none");
        QCOMPARE(description(form->Edit3), earlier);
        QCOMPARE(description(form->Edit8), earlier);
        QCOMPARE(description(form->Edit9), earlier);

        form->Edit4->setText(QStringLiteral("EM13NAX"));
        {
            EventRecorder recorder;
            form->Button1->click();
            QCOMPARE(recorder.Announcements(), QStringList{QStringLiteral("1st Grid too long, no new bearing and distance")});
        }
        QCOMPARE(description(form->Edit8), earlier);
    }

    // Typed letters turn into capitals without losing the undo history. QLineEdit::setText clears
    // that history, so a conversion done through it would leave nothing to undo.
    void undoWorksAfterTypingLowerCase()
    {
        auto form = ShownForm<TDGrid1>();
        form->Edit4->setFocus(Qt::TabFocusReason);  // the whole text selected
        QTest::keyClicks(form->Edit4, QStringLiteral("jo01"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("JO01"));
        QVERIFY(form->Edit4->isUndoAvailable());
        // One undo must take back all four typed characters and also restore the text they
        // replaced.
        QTest::keyClick(form->Edit4, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->Edit4->text(), QStringLiteral("EM13NA"));
        // What the program writes stays as written.
        form->Edit4->setText(QStringLiteral("too long!"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("too long!"));
    }

    // Qt has separate codes for the main Return key and the keypad's Enter, so handling one does
    // not cover the other.
    void enterOnTheFocusedButtonPressesIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // Proves the press by its result: 32 rows in one window and the bearing "41" in the other.
    // Both buttons are given focus explicitly, because the key must act on the focused button.
    void enterOnTheFocusedButtonPressesIt()
    {
        QFETCH(int, key);
        {
            auto almanor = ShownForm<TForm1>();
            almanor->Button2->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(almanor->Button2, static_cast<Qt::Key>(key));
            QCOMPARE(almanor->ListBox1->count(), 32);
        }

        auto loxbear = ShownForm<TDGrid1>();
        loxbear->Button1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(loxbear->Button1, static_cast<Qt::Key>(key));
        QCOMPARE(loxbear->Edit3->text(), QStringLiteral("41"));

        // In a field, Enter still presses nothing.
        loxbear->Edit3->clear();
        // Edit3 has just been emptied, so a calculation started by the key would show up as "41"
        // again; it has to stay empty.
        loxbear->Edit4->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(loxbear->Edit4, static_cast<Qt::Key>(key));
        QCOMPARE(loxbear->Edit3->text(), QString());
    }
};

int main(int argc, char** argv)
{
    return windowtest::RunWindowTests<ScreenReaderTest>("screen_reader_test", almanor::kApplicationTitle, argc,
                                                        argv);
}

#include "screen_reader_test.moc"
