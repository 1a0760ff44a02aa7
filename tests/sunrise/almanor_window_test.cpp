// The Almanor window driven as a user would: typing, clicking, Tab, and the error box.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "../forms/window_test_support.h"
#include "platform/forms/list_box.h"
#include "sunrise/app/tform1.h"
#include "tests/support/stations.h"

using windowtest::CapturedErrors;


namespace {
QStringList CoreRows(const sunrise::SunTableInput& input)
{
    return windowtest::ToQStringList(testsupport::CoreRows(input));
}
const sunrise::SunTableInput& kDefaults = testsupport::kDefaultTableInput;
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

    void startState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Tirvane Sunrise/Sunset"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("96.892"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("33.01"));
        QCOMPARE(form->Edit11->text(), QStringLiteral("-43.83"));
        QCOMPARE(form->Edit10->text(), QStringLiteral("176.5"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("2"));
        QCOMPARE(form->Edit5->text(), QStringLiteral("15"));
        QCOMPARE(form->Edit9->text(), QStringLiteral("2002"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1"));
        QCOMPARE(form->ListBox1->count(), 0);
        QVERIFY(!form->Edit3->isVisible());
        QVERIFY(!form->Button1->isVisible());
        QCOMPARE(form->Button2->text(), QStringLiteral("Calculate"));
        QVERIFY(!form->Button2->isDefault());
        QCOMPARE(form->Label8->text(),
                 QStringLiteral("Sunrise     Sunset        Date           Sunrise       Sunset       Day#"));
        QCOMPARE(form->Label9->text(),
                 QStringLiteral("        Station A            UTC                   Station B"));
        QVERIFY(form->Label8->font().bold());
        QCOMPARE(form->ListBox1->font().pixelSize(), 13);
        QVERIFY(form->ListBox1->font().bold());
        QCOMPARE(form->Label12->font().pixelSize(), 19);
        QCOMPARE(form->font().pixelSize(), 11);
        // Geometry inside the client area, and the outer size of the window.
        QCOMPARE(form->Edit1->geometry(), QRect(16, 48, 57, 21));
        QCOMPARE(form->Edit11->geometry(), QRect(144, 16, 57, 21));
        QCOMPARE(form->Button2->geometry(), QRect(320, 8, 57, 41));
        QCOMPARE(form->Button1->geometry(), QRect(-32, 120, 73, 25));
        QCOMPARE(form->ListBox1->geometry(), QRect(24, 128, 433, 273));
        QCOMPARE(form->Label8->pos(), QPoint(40, 80));
        QCOMPARE(form->frameGeometry().size(), QSize(492, 472));
        // Every label shows its whole text.
        for (QLabel* label : form->findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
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

    void conversionErrorKeepsTheTable()
    {
        CapturedErrors errors;
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        windowtest::TypeInto(form->Edit2, QStringLiteral("abc"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Sunrise/Sunset|'abc' is not a valid floating point value.")});
        QCOMPARE(form->ListBox1->count(), 32);
        QCOMPARE(form->Edit3->text(), QStringLiteral("77"));
        // After OK the window works as before.
        windowtest::TypeInto(form->Edit2, QStringLiteral("33.01"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown.size(), 1);
        QCOMPARE(form->ListBox1->Lines(), CoreRows(kDefaults));
    }

    void firstFailingFieldInReadingOrderIsReported()
    {
        CapturedErrors errors;
        windowtest::TypeInto(form->Edit11, QStringLiteral("south"));  // read fourth
        windowtest::TypeInto(form->Edit10, QStringLiteral("east"));   // read second
        windowtest::TypeInto(form->Edit5, QStringLiteral("x"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Sunrise/Sunset|'east' is not a valid floating point value.")});
    }

    void emptyYear()
    {
        CapturedErrors errors;
        windowtest::TypeInto(form->Edit9, QString());
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Sunrise/Sunset|'' is not a valid integer value.")});
        QCOMPARE(form->ListBox1->count(), 0);
        QCOMPARE(form->Edit3->text(), QStringLiteral("1"));
    }

    void coordinateBeyondTheDoubleRange()
    {
        CapturedErrors errors;
        windowtest::TypeInto(form->Edit1, QStringLiteral("1E400"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Sunrise/Sunset|Floating point overflow.")});
    }

    void faultInTheMiddleOfARunKeepsTheRowsBeforeIt()
    {
        CapturedErrors errors;
        windowtest::TypeInto(form->Edit2, QStringLiteral("66.98"));
        windowtest::TypeInto(form->Edit4, QStringLiteral("12"));
        windowtest::TypeInto(form->Edit5, QStringLiteral("1"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown, QStringList{QStringLiteral("Sunrise/Sunset|Invalid floating point operation.")});
        QCOMPARE(form->ListBox1->count(), 6);
        QVERIFY(form->ListBox1->Lines().last().contains(QStringLiteral("12/6  ")));
        QCOMPARE(form->Edit3->text(), QStringLiteral("340"));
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

    void tabOrderSkipsTheHiddenControls()
    {
        const QStringList walk = windowtest::TabWalk(*form, form->Edit1, 9);
        QCOMPARE(walk, (QStringList{"Edit2", "Edit4", "Edit5", "Button2", "Edit9", "Edit10", "Edit11", "ListBox1",
                                    "Edit1"}));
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

    void theRealErrorBox()
    {
        // The application's own box: caption, stop icon, one OK button, modal, plain text.
        forms::Application::Instance().SetErrorPresenter({});
        windowtest::ModalBoxSeen seen;
        windowtest::TypeInto(form->Edit1, QStringLiteral("<b>abc</b>"));
        windowtest::AnswerNextModalBox(seen);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(seen.caption, QStringLiteral("Sunrise/Sunset"));
        QCOMPARE(seen.text, QStringLiteral("'<b>abc</b>' is not a valid floating point value."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.modal);
        QCOMPARE(seen.format, Qt::PlainText);
        forms::Application::Instance().SetErrorPresenter(windowtest::UnexpectedError);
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
    return windowtest::RunWindowTests<AlmanorWindowTest>("almanor-window-test", QStringLiteral("Sunrise/Sunset"),
        argc, argv);
}

#include "almanor_window_test.moc"
