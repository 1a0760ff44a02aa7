// Loxbear under regional settings whose decimal symbol is a comma.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../qtforms/window_test_support.h"
#include "grid/app/dgrid1_description.h"
#include "grid/app/qtforms/tdgrid1.h"

class LoxbearCommaTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenFieldsUseTheCommaAndResultsStayTheSame()
    {
        TDGrid1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Checked first, so that a machine lacking the German locale fails here and not with
        // puzzling texts below.
        QCOMPARE(qtforms::Application::Instance().DecimalSeparator(), ',');
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE((QStringList{form.Edit5->text(), form.Edit6->text(), form.Edit1->text(), form.Edit2->text()}),
                 (QStringList{"33,020", "96,875", "51,060", "-1,708"}));
        // The window test expects the same two numbers with a decimal point.
        QCOMPARE(form.Edit3->text(), QStringLiteral("41"));
        QCOMPARE(form.Edit8->text(), QStringLiteral("7744"));
    }
};

int main(int argc, char** argv)
{
    // This has to come before the application starts, because Qt takes its system locale from the
    // environment. LC_ALL overrides LC_NUMERIC and LANG, whatever the user has set.
    qputenv("LC_ALL", "de_DE.UTF-8");
    return windowtest::RunWindowTests<LoxbearCommaTest>("loxbear-comma-test", loxbear::kApplicationTitle, argc, argv);
}

#include "loxbear_comma_test.moc"
