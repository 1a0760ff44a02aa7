// A measuring build of each program's start: the same start as the shipped program, but it
// quits once the window has painted its first frame. PROBE_WINDOW selects the window:
// 0 an empty Qt Widgets window, 1 Almanor, 2 Loxbear, 3 a window showing one line of text
// (the first text drawn brings up the font engine, which an empty window never does).

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "grid/app/qtforms/tdgrid1.h"
#include "platform/qtforms/application.h"
#include "sunrise/app/qtforms/tform1.h"

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QuitAfterFirstPaint quit;
#if PROBE_WINDOW == 0 || PROBE_WINDOW == 3
    QApplication application(argc, argv);
    QWidget window;
    window.resize(492, 472);
#if PROBE_WINDOW == 3
    new QLabel(QStringLiteral("Sunrise/Sunset"), &window);
#endif
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
#else
    (void)argc;
    qtforms::Application application(argv[0]);
    application.SetTitle("probe");
#if PROBE_WINDOW == 1
    QWidget& window = application.CreateForm<TForm1>();
#else
    QWidget& window = application.CreateForm<TDGrid1>();
#endif
    window.installEventFilter(&quit);
    return application.Run();
#endif
}
