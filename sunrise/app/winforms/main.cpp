// Almanor on Windows: the sunrise/sunset table for two stations.

#include <windows.h>

#include "platform/runtime/utc_clock.h"
#include "platform/winforms/application.h"
#include "sunrise/app/form1_description.h"
#include "tform1.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The program takes no command line.
    runtime::UseEnvironmentClock();  // TIRVANE_NOW, where set, is the time taken for now
    winforms::Application application;
    application.SetTitle(almanor::kApplicationTitle);
    application.CreateForm<TForm1>();
    return application.Run();
}
