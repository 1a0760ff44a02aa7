// Loxbear: great-circle distance and bearing between two Maidenhead locators.

#include <QIcon>
#include <QPixmap>

#include "platform/forms/application.h"
#include "dgrid1_description.h"
#include "tdgrid1.h"

#include "loxbear_icon.xpm"

int main(int, char** argv)
{
    // The program takes no command line; only its name reaches the toolkit.
    forms::Application application(argv[0]);
    application.SetTitle(QString::fromUtf8(loxbear::kApplicationTitle));
    application.SetIcon(QIcon(QPixmap(loxbear_icon)));
    application.SetDesktopEntry(QStringLiteral("org.tirvane.loxbear"));
    application.CreateForm<TDGrid1>();
    return application.Run();
}
