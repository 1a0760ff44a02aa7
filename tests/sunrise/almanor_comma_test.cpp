// Almanor under regional settings whose decimal symbol is a comma.

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "../qtforms/window_test_support.h"
#include "sunrise/app/form1_description.h"
#include "platform/qtforms/list_box.h"
#include "sunrise/app/qtforms/tform1.h"
#include "tests/support/stations.h"

using windowtest::CapturedErrors;

// Runs the Almanor form in a process whose locale is German, so the decimal symbol is a comma, and
// checks which texts Calculate accepts and when the symbol is read again. Each test gets a newly
// built, shown form from init and gives it up in cleanup. The application object made in
// RunWindowTests, with its separator reader and error presenter, outlives the forms and is shared
// by the tests. A test that replaces either of these therefore has to put it back before the next
// one runs.
class AlmanorCommaTest : public QObject {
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

    void separatorComesFromTheRegionalSettings()
    {
        QCOMPARE(qtforms::Application::Instance().DecimalSeparator(), ',');
    }

    void defaultTextsAreRefused()
    {
        // The fields start with texts that use a point, so Calculate stops at 96.892, shows a
        // single error and lists nothing.
        CapturedErrors errors;
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QCOMPARE(errors.shown,
                 QStringList{windowtest::Shown(almanor::kApplicationTitle, "'96.892' is not a valid floating point value.")});
        QCOMPARE(form->ListBox1->count(), 0);
    }

    void commaTextsGiveTheSameTable()
    {
        CapturedErrors errors;
        windowtest::TypeInto(form->Edit1, QStringLiteral("96,892"));
        windowtest::TypeInto(form->Edit2, QStringLiteral("33,01"));
        windowtest::TypeInto(form->Edit10, QStringLiteral("176,5"));
        windowtest::TypeInto(form->Edit11, QStringLiteral("-43,83"));
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QVERIFY(errors.shown.isEmpty());
        QCOMPARE(form->ListBox1->Lines(), windowtest::ToQStringList(testsupport::CoreRows(testsupport::kDefaultTableInput)));
        QCOMPARE(form->Edit3->text(), QStringLiteral("77"));
    }

    void aChangeOfSettingsIsReadWhenAnnounced()
    {
        auto& application = qtforms::Application::Instance();
        char system = ',';
        // The reader refers to the local `system`, so it must be replaced before this function
        // returns.
        application.SetSeparatorReader([&system] { return system; });
        QCOMPARE(application.DecimalSeparator(), ',');
        system = '.';
        QCOMPARE(application.DecimalSeparator(), ',');  // read at start, not at every use
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(application.DecimalSeparator(), '.');
        // Setting a reader also reads it at once: the separator goes from '.' back to ',' with no
        // event sent.
        application.SetSeparatorReader(qtforms::Application::ReadSystemDecimalSeparator);
        QCOMPARE(application.DecimalSeparator(), ',');
    }
};

// The locale has to be in the environment before RunWindowTests constructs the application object,
// which reads the separator at its start.
int main(int argc, char** argv)
{
    // Qt reads the regional settings from the environment itself, also for a locale that
    // the C library has not generated here.
    qputenv("LC_ALL", "de_DE.UTF-8");
    return windowtest::RunWindowTests<AlmanorCommaTest>("almanor-comma-test", almanor::kApplicationTitle, argc, argv);
}

#include "almanor_comma_test.moc"
