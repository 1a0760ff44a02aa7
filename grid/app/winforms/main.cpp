// Loxbear on Windows: great-circle distance and bearing between two Maidenhead locators.

#include <windows.h>

#include "grid/app/dgrid1_description.h"
#include "platform/runtime/utc_clock.h"
#include "platform/winforms/application.h"
#include "tdgrid1.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The program takes no command line.
    runtime::UseEnvironmentClock();  // TIRVANE_NOW, where set, is the time the map's night is of
    winforms::Application application;
    application.SetTitle(loxbear::kApplicationTitle);
    application.CreateForm<TDGrid1>();
    return application.Run();
}
