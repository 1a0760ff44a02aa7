// Almanor in the browser: the sunrise/sunset table for two stations.

#include "platform/webforms/application.h"
#include "sunrise/app/form1_description.h"
#include "tform1.h"

int main()
{
    // Lives as long as the page: the page's events call into it after main has returned.
    static webforms::Application application;
    application.SetTitle(almanor::kApplicationTitle);
    application.CreateForm<TForm1>();
    return 0;
}
