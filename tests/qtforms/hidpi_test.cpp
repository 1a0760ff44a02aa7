// Both windows at twice the pixel density (run with QT_SCALE_FACTOR=2): drawn whole, every
// label wide enough for its text, every visible control inside the window.

#include <QLabel>
#include <QTest>

#include "grid/app/qtforms/tdgrid1.h"
#include "platform/qtforms/application.h"
#include "sunrise/app/form1_description.h"
#include "sunrise/app/qtforms/tform1.h"
#include "window_test_support.h"

namespace {

// Each control must lie within the window's client area and each unwrapped label must be as wide
// as its text needs; then the window is drawn and saved as a picture.
void CheckWhole(QWidget& window, const char* pictureName)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Stops here when the scale factor was not set, since the remaining checks would say nothing
    // about doubled density.
    QCOMPARE(window.devicePixelRatio(), 2.0);
    const QRect client = window.rect();
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        // A child's geometry is in its parent's coordinates, the same as the client rectangle's,
        // which is why only direct children are visited.
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
        // A label with word wrap may be narrower than its hint because it can break its text into
        // lines.
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }
    const QPixmap picture = window.grab();
    // The window's size is in logical pixels and the pixmap's in device pixels, so a 200 by 100
    // window must give a picture of 400 by 200.
    QCOMPARE(picture.size(), window.size() * 2);
    QVERIFY(picture.save(QStringLiteral(TIRVANE_PICTURE_DIR "/") + QString::fromLatin1(pictureName)));
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void almanorAtScale2()
    {
        TForm1 form;
        // Calculating before the window is checked puts the results in the picture as well.
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        CheckWhole(form, "almanor-2x.png");
    }

    void loxbearAtScale2()
    {
        TDGrid1 form;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        CheckWhole(form, "loxbear-2x.png");
    }
};

int main(int argc, char** argv)
{
    return windowtest::RunWindowTests<HiDpiTest>("hidpi-test", almanor::kApplicationTitle, argc, argv);
}

#include "hidpi_test.moc"
