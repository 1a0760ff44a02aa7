// The Loxbear window driven as a user would: typing, clicking, Tab, and the error box.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "../qtforms/window_test_support.h"
#include "grid/app/dgrid1_description.h"
#include "grid/app/qtforms/tdgrid1.h"
#include "grid/app/dgrid1_map.h"
#include "grid/core/locator.h"
#include "platform/runtime/utc_clock.h"

using windowtest::CapturedErrors;

class LoxbearWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDGrid1> form;

    void Calculate() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

    // The order is latitude, then west longitude, of the first locator, then the same for the
    // second. The expected lists below rely on it.
    QStringList Hidden() const
    {
        return {form->Edit5->text(), form->Edit6->text(), form->Edit1->text(), form->Edit2->text()};
    }

private slots:
    void init()
    {
        form = std::make_unique<TDGrid1>();
        form->show();
        // If the window does not appear, this fails and Qt Test does not run the test function
        // that would follow.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void builtAsDescribed()
    {
        windowtest::CheckBuiltAsDescribed(*form, *form, loxbear::DescribeDGrid1<qtforms::Kit>());
        // Each wrapped caption takes two lines, "Bearing from G1 to G2" three.
        const int line = QFontMetrics(form->Label1->font()).lineSpacing();
        // Integer division drops leftover pixels, so a label may be slightly higher than its lines
        // of text.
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

    // The results copy as any field's text does: focus, select all, Ctrl+C.
    void theResultsCopy()
    {
        Calculate();
        for (QLineEdit* result : {form->Edit3, form->Edit8}) {
            // Other text goes in first, so a copy that does nothing is caught, also for the second
            // field.
            QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
            result->setFocus();
            QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), result->text());
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7744"));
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
        // The expected numbers fit a longitude difference that is 0.0001 radians too large even
        // for equal points. At 33.02 degrees that is 0.0001 * 6356.775 * cos(33.02) = 0.53 km, and
        // with 0.5 added before the decimals are dropped it gives 1. At 51.06 degrees it is 0.40
        // km, so 0.90 gives 0. The small offset also points due west, hence 270.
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
        // A good run comes first, so the checks below can tell values that are kept from values
        // that are written anew.
        Calculate();
        windowtest::TypeInto(form->Edit4, QStringLiteral("em13nax"));
        Calculate();
        QCOMPARE(form->Edit4->text(), QStringLiteral("too long!"));  // as written, not capitals
        QCOMPARE(form->Edit7->text(), QStringLiteral("JO01UB"));
        // The seven characters yield no centre: the first pair is still that of EM13NA, while the
        // second, 51.060 and -1.708 until now, has become 0.
        QCOMPARE(Hidden(), (QStringList{"33.020", "96.875", "0", "0"}));
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7744"));
        // Every further Calculate reports it again.
        Calculate();
        // The message itself has nine characters, so it is too long as a locator until the user
        // replaces it.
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
        // The first pair already belongs to the new first locator: it is written although the
        // second one fails.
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
        // The error's own message has no full stop; the box text adds one because the message ends
        // in a letter.
        QCOMPARE(errors.shown,
                 QStringList{windowtest::Shown(loxbear::kApplicationTitle, "Floating point division by zero.")});
        QCOMPARE(form->Edit3->text(), QStringLiteral("41"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7744"));
        // CR09TX lies at longitude -138.375, which five significant digits turn into west 138.380.
        QCOMPARE(Hidden(), (QStringList{"89.980", "138.380", "-89.980", "-41.625"}));  // written before the fault
        // After OK the window works as before.
        windowtest::TypeInto(form->Edit4, QStringLiteral("JO01UB"));
        windowtest::TypeInto(form->Edit7, QStringLiteral("EM13NA"));
        Calculate();
        QCOMPARE(form->Edit3->text(), QStringLiteral("298"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("7745"));
        // Still one box in all, so the good calculation after the fault raised no other.
        QCOMPARE(errors.shown.size(), 1);
    }

    // The long path's line: written by each result, kept when a Calculate gives none, never
    // typed into, reached by Tab after the distance, inside the window beside no other control.
    void theLongPathLine()
    {
        const QString longPath = QStringLiteral("Long path 221\u00B0, 32196 km");
        QCOMPARE(form->Edit9->text(), QString());
        QVERIFY(form->Edit9->isReadOnly());
        Calculate();
        QCOMPARE(form->Edit9->text(), longPath);
        windowtest::TypeInto(form->Edit9, QStringLiteral("x"));
        QCOMPARE(form->Edit9->text(), longPath);

        windowtest::TypeInto(form->Edit4, QStringLiteral("EM13NAX"));
        Calculate();
        QCOMPARE(form->Edit9->text(), longPath);
        {
            CapturedErrors errors;
            windowtest::TypeInto(form->Edit4, QStringLiteral("CR09TX"));
            windowtest::TypeInto(form->Edit7, QStringLiteral("LA00TA"));
            Calculate();
            QCOMPARE(errors.shown.size(), 1);
            QCOMPARE(form->Edit9->text(), longPath);
        }
        windowtest::TypeInto(form->Edit4, QStringLiteral("JO01UB"));
        windowtest::TypeInto(form->Edit7, QStringLiteral("JO01UB"));
        Calculate();
        QCOMPARE(form->Edit9->text(), QStringLiteral("Long path 90\u00B0, 39940 km"));

        form->Edit8->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Edit8, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Edit9);
        QTest::keyClick(form->Edit9, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button3);  // "Map", the last stop
        QTest::keyClick(form->Button3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button1);

        QVERIFY(form->rect().contains(form->Edit9->geometry()));
        for (QWidget* other : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != form->Edit9 && other->isVisible())
                QVERIFY2(!other->geometry().intersects(form->Edit9->geometry()), qPrintable(other->objectName()));
    }

    // In UTF-8 the euro sign takes three bytes, which would make this text eight bytes long and
    // thus too long. As one byte it is a valid sixth character: 51 + (128 - 64.5)/24 = 53.6458,
    // shown as 53.650.
    void charactersCountByTheirSingleByteCodes()
    {
        // The euro sign is byte 128 in the single-byte code page.
        windowtest::TypeInto(form->Edit7, QStringLiteral("JO01U"));
        // The sign is sent as the text of a key event, with no key code of its own.
        QTest::sendKeyEvent(QTest::Click, form->Edit7, Qt::Key_unknown, QStringLiteral("\u20AC"), Qt::NoModifier);
        Calculate();
        const auto centre = grid::DecodeLocator("JO01U\x80");
        QVERIFY(centre.has_value());
        QCOMPARE(form->Edit1->text(), QString::fromStdString(grid::FormatCoordinateText(centre->latitude, 4, '.')));
        QCOMPARE(form->Edit7->text(), QStringLiteral("JO01U\u20AC"));  // the field keeps the user's text
    }

    void enterInAFieldCalculatesNothing()
    {
        // The spy has to be connected before the key press, or a click caused by it would go
        // uncounted.
        QSignalSpy clicks(form->Button1, &QPushButton::clicked);
        form->Edit4->setFocus();
        QTest::keyClick(form->Edit4, Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(form->Edit3->text(), QString());
    }

    // "Map": from the button and from its key, before any result and after, the words read
    // first; it follows each Calculate with a result, keeps the latest when one gives none,
    // and while open its night follows the clock; Escape closes it.
    void theMapFollowsTheResults()
    {
        std::int64_t clock = 1798891200;  // 2027-01-02 12:00 UTC: day in Europe
        runtime::SetUtcClock([&clock] { return clock; });
        QCOMPARE(form->Button3->text(), QStringLiteral("&Map"));
        QVERIFY(form->rect().contains(form->Button3->geometry()));
        for (QWidget* other : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != form->Button3 && other->isVisible())
                QVERIFY2(!other->geometry().intersects(form->Button3->geometry()), qPrintable(other->objectName()));

        QTest::mouseClick(form->Button3, Qt::LeftButton);
        qtforms::PictureWindow* map = form->MapWindow();
        QVERIFY(map && map->isVisible());
        QCOMPARE(map->windowTitle(), QStringLiteral("Great-circle map"));
        QCOMPARE(map->Words(), QString::fromUtf8(loxbear::kNoMapYet));
        QTest::keyClick(map->focusWidget(), Qt::Key_Escape);
        QVERIFY(!map->isVisible());

        Calculate();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit4->setFocus();
        // Through the window system, as a keyboard's key comes: shortcuts are looked up there.
        QTest::keyClick(form->windowHandle(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(map->isVisible());  // the button shows itself pressed first
        const QString defaults = QStringLiteral(
            "Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km; long path 221 degrees, "
            "32196 km; daylight at JO01UB now.");
        QCOMPARE(map->Words(), defaults);
        QCOMPARE(map->focusWidget()->accessibleName(), QStringLiteral("Map in words"));
        QCOMPARE(map->View()->accessibleName(), QStringLiteral("Map"));
        QCOMPARE(map->View()->accessibleDescription(), defaults);
        // Both paths drawn in their own colours: the short path vermillion, the long one blue.
        const QImage drawn = map->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto count = [&drawn](QRgb colour) {
            int n = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    n += drawn.pixel(x, y) == colour;
            return n;
        };
        QVERIFY2(count(qRgb(0xd5, 0x5e, 0x00)) > 20, "short path");
        QVERIFY2(count(qRgb(0x00, 0x72, 0xb2)) > 20, "long path");

        // Twelve hours on, at the next minute: night at JO01UB.
        clock += 12 * 3600;
        map->MinuteTimer()->start(0);
        QTRY_VERIFY(map->Words().endsWith(QStringLiteral("dark at JO01UB now.")));
        QVERIFY(map->MinuteTimer()->isActive());  // and waiting for the next

        // The next result while it is open; then one that gives none keeps it.
        windowtest::TypeInto(form->Edit4, QStringLiteral("JO01UB"));
        windowtest::TypeInto(form->Edit7, QStringLiteral("EM13NA"));
        Calculate();
        QVERIFY2(map->Words().startsWith(QStringLiteral("Map centred on JO01UB. EM13NA lies northwest, short path 298 "
                                                        "degrees, 7745 km;")),
                 qPrintable(map->Words()));
        const QString swapped = map->Words();
        windowtest::TypeInto(form->Edit4, QStringLiteral("EM13NAX"));
        Calculate();
        QCOMPARE(map->Words(), swapped);

        QTest::keyClick(map->focusWidget(), Qt::Key_Escape);
        QVERIFY(!map->isVisible());
        QVERIFY(!map->MinuteTimer()->isActive());
        runtime::SetUtcClock({});
    }

    void picture()
    {
        Calculate();
        const QImage image = form->grab().toImage();
        // The image is measured in device pixels and the form in logical ones, so this holds only
        // at a display scale of 1.
        QCOMPARE(image.size(), form->size());
        // The folder comes from the build as a macro and has to exist, since save creates none and
        // returns false.
        QVERIFY(image.save(QStringLiteral(TIRVANE_PICTURE_DIR "/loxbear.png")));
    }
};

int main(int argc, char** argv)
{
    return windowtest::RunWindowTests<LoxbearWindowTest>("loxbear-window-test", loxbear::kApplicationTitle, argc,
                                                         argv);
}

#include "loxbear_window_test.moc"
