// Loxbear: great-circle distance and bearing between two Maidenhead locators.

#include <QIcon>
#include <QPixmap>

#include "grid/app/dgrid1_description.h"
#include "platform/qtforms/application.h"
#include "platform/runtime/utc_clock.h"
#include "tdgrid1.h"

#include "loxbear_icon.xpm"

int main(int, char** argv)
{
    // The program takes no command line; only its name reaches the toolkit.
    qtforms::Application application(argv[0]);
    application.SetTitle(loxbear::kApplicationTitle);
    application.SetIcon(QIcon(QPixmap(loxbear_icon)));
    application.SetDesktopEntry(QStringLiteral("org.tirvane.loxbear"));
    // The map's night is as of now: TIRVANE_NOW, where set, is the time it shades.
    runtime::UseEnvironmentClock();
    application.CreateForm<TDGrid1>();
    return application.Run();
}
