// The Loxbear window driven as a user would: typing, clicking, Tab, and the error box.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "../forms/window_test_support.h"
#include "grid/app/tdgrid1.h"
#include "grid/core/locator.h"

using windowtest::CapturedErrors;

class LoxbearWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDGrid1> form;

    void Calculate() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

    QStringList Hidden() const
    {
        return {form->Edit5->text(), form->Edit6->text(), form->Edit1->text(), form->Edit2->text()};
    }

private slots:
    void init()
    {
        form = std::make_unique<TDGrid1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void startState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Tirvane Grid to Grid"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("EM13NA"));
        QCOMPARE(form->Edit7->text(), QStringLiteral("JO01UB"));
        QCOMPARE(form->Edit3->text(), QString());
        QCOMPARE(form->Edit8->text(), QString());
        QCOMPARE(Hidden(), (QStringList{"Edit5", "Edit6", "33.01", "96.892"}));
        for (QLineEdit* hidden : {form->Edit1, form->Edit2, form->Edit5, form->Edit6})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(form->Button1->text(), QStringLiteral("Calculate"));
        QVERIFY(!form->Button1->isDefault());
        QCOMPARE(form->Edit4->font().pixelSize(), 19);
        QVERIFY(form->Edit4->font().bold());
        QCOMPARE(form->Edit3->font().pixelSize(), 13);
        QCOMPARE(form->Edit8->font().pixelSize(), 19);
        QVERIFY(form->Label4->wordWrap());
        QVERIFY(form->Label4->font().bold());
        QCOMPARE(form->Edit4->geometry(), QRect(8, 8, 97, 32));
        QCOMPARE(form->Edit3->geometry(), QRect(152, 48, 41, 24));
        QCOMPARE(form->Edit8->geometry(), QRect(16, 96, 89, 32));
        QCOMPARE(form->Button1->geometry(), QRect(152, 8, 75, 25));
        QCOMPARE(form->Edit6->geometry(), QRect(216, 208, 73, 21));
        QCOMPARE(form->frameGeometry().size(), QSize(262, 194));
        // Each wrapped caption takes two lines, "Bearing from G1 to G2" three.
        const int line = QFontMetrics(form->Label1->font()).lineSpacing();
        QCOMPARE(form->Label1->height() / line, 2);
        QCOMPARE(form->Label3->height() / line, 2);
        QCOMPARE(form->Label4->height() / line, 3);
    }

    void calculateWithTheDefaults()
    {
        Calculate();
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7744"));
        QCOMPARE(Hidden(), (QStringList{"33.020", "96.875", "51.060", "-1.708"}));
    }

    void typedLettersBecomeCapitals()
    {
        windowtest::TypeInto(form->Edit4, QStringLiteral("em13na"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("EM13NA"));
        Calculate();
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7744"));
    }

    void sameLocatorInBothFields_data()
    {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("bearing");
        QTest::addColumn<QString>("distance");
        QTest::newRow("below 38.10 degrees: 1 km") << "EM13NA" << "270" << "1";
        QTest::newRow("from 38.15 degrees: 0 km") << "JO01UB" << "270" << "0";
    }

    void sameLocatorInBothFields()
    {
        QFETCH(QString, locator);
        windowtest::TypeInto(form->Edit4, locator);
        windowtest::TypeInto(form->Edit7, locator);
        Calculate();
        QFETCH(QString, bearing);
        QFETCH(QString, distance);
        QCOMPARE(form->Edit3->text(), bearing);
        QCOMPARE(form->Edit8->text(), distance);
    }

    void firstLocatorTooLong()
    {
        Calculate();
        windowtest::TypeInto(form->Edit4, QStringLiteral("em13nax"));
        Calculate();
        QCOMPARE(form->Edit4->text(), QStringLiteral("too long!"));  // as written, not capitals
        QCOMPARE(form->Edit7->text(), QStringLiteral("JO01UB"));
        QCOMPARE(Hidden(), (QStringList{"33.020", "96.875", "0", "0"}));
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7744"));
        // Every further Calculate reports it again.
        Calculate();
        QCOMPARE(form->Edit4->text(), QStringLiteral("too long!"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));
    }

    void secondLocatorTooLong()
    {
        windowtest::TypeInto(form->Edit4, QStringLiteral("JO01UB"));
        windowtest::TypeInto(form->Edit7, QStringLiteral("JO01UBX"));
        Calculate();
        QCOMPARE(form->Edit4->text(), QStringLiteral("JO01UB"));
        QCOMPARE(form->Edit7->text(), QStringLiteral("too long!"));
        QCOMPARE(Hidden(), (QStringList{"51.060", "-1.708", "0", "0"}));
        QCOMPARE(form->Edit3->text(), QString());
        QCOMPARE(form->Edit8->text(), QString());
    }

    void divisionByZeroShowsTheBoxAndKeepsTheResults()
    {
        Calculate();
        CapturedErrors errors;
        windowtest::TypeInto(form->Edit4, QStringLiteral("CR09TX"));
        windowtest::TypeInto(form->Edit7, QStringLiteral("LA00TA"));
        Calculate();
        QCOMPARE(errors.shown,
                 QStringList{QStringLiteral("Tirvane Grid to Grid|Floating point division by zero.")});
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7744"));
        QCOMPARE(Hidden(), (QStringList{"89.980", "138.380", "-89.980", "-41.625"}));  // written before the fault
        // After OK the window works as before.
        windowtest::TypeInto(form->Edit4, QStringLiteral("JO01UB"));
        windowtest::TypeInto(form->Edit7, QStringLiteral("EM13NA"));
        Calculate();
        QCOMPARE(form->Edit3->text(), QStringLiteral("298"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7745"));
        QCOMPARE(errors.shown.size(), 1);
    }

    void charactersCountByTheirSingleByteCodes()
    {
        // The euro sign is byte 128 in the single-byte code page.
        windowtest::TypeInto(form->Edit7, QStringLiteral("JO01U"));
        QTest::sendKeyEvent(QTest::Click, form->Edit7, Qt::Key_unknown, QStringLiteral("\u20AC"), Qt::NoModifier);
        Calculate();
        const auto centre = grid::DecodeLocator("JO01U\x80");
        QVERIFY(centre.has_value());
        QCOMPARE(form->Edit1->text(), QString::fromStdString(grid::FormatCoordinateText(centre->latitude, 4, '.')));
        QCOMPARE(form->Edit7->text(), QStringLiteral("JO01U\u20AC"));  // the field keeps the user's text
    }

    void tabOrderSkipsTheHiddenFields()
    {
        const QStringList walk = windowtest::TabWalk(*form, form->Button1, 5);
        QCOMPARE(walk, (QStringList{"Edit4", "Edit7", "Edit3", "Edit8", "Button1"}));
    }

    void enterInAFieldCalculatesNothing()
    {
        QSignalSpy clicks(form->Button1, &QPushButton::clicked);
        form->Edit4->setFocus();
        QTest::keyClick(form->Edit4, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(form->Edit3->text(), QString());
    }

    void picture()
    {
        Calculate();
        const QImage image = form->grab().toImage();
        QCOMPARE(image.size(), form->size());
        QVERIFY(image.save(QStringLiteral(TIRVANE_PICTURE_DIR "/loxbear.png")));
    }
};

int main(int argc, char** argv)
{
    return windowtest::RunWindowTests<LoxbearWindowTest>("loxbear-window-test", QStringLiteral("Tirvane Grid to Grid"),
        argc, argv);
}

#include "loxbear_window_test.moc"
