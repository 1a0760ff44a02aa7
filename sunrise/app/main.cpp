// Almanor: the sunrise/sunset table for two stations.

#include <QIcon>
#include <QPixmap>

#include "platform/forms/application.h"
#include "form1_description.h"
#include "tform1.h"

#include "almanor_icon.xpm"

int main(int, char** argv)
{
    // The program takes no command line; only its name reaches the toolkit.
    forms::Application application(argv[0]);
    application.SetTitle(QString::fromUtf8(almanor::kApplicationTitle));
    application.SetIcon(QIcon(QPixmap(almanor_icon)));
    application.SetVersion(QStringLiteral("1.0.0.0"), QStringLiteral("Tirvane"));
    application.SetDesktopEntry(QStringLiteral("org.tirvane.almanor"));
    application.CreateForm<TForm1>();
    return application.Run();
}
