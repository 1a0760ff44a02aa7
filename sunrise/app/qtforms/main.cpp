// Almanor: the sunrise/sunset table for two stations.

#include <QIcon>
#include <QPixmap>

#include "platform/qtforms/application.h"
#include "platform/runtime/utc_clock.h"
#include "sunrise/app/form1_description.h"
#include "tform1.h"
#include "tirvane_version.h"

#include "almanor_icon.xpm"

int main(int, char** argv)
{
    // The program takes no command line; only its name reaches the toolkit. TIRVANE_NOW,
    // where set, is the time it takes for now, as tirvane's.
    runtime::UseEnvironmentClock();
    qtforms::Application application(argv[0]);
    application.SetTitle(almanor::kApplicationTitle);
    application.SetIcon(QIcon(QPixmap(almanor_icon)));
    application.SetVersion(QStringLiteral(TIRVANE_VERSION), QStringLiteral(TIRVANE_COMPANY));
    application.SetDesktopEntry(QStringLiteral("org.tirvane.almanor"));
    application.CreateForm<TForm1>();
    return application.Run();
}
