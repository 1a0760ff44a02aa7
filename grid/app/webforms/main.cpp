// Loxbear in the browser: great-circle distance and bearing between two Maidenhead locators.

#include "grid/app/dgrid1_description.h"
#include "platform/webforms/application.h"
#include "tdgrid1.h"

int main()
{
    // Lives as long as the page: the page's events call into it after main has returned.
    static webforms::Application application;
    application.SetTitle(loxbear::kApplicationTitle);
    application.CreateForm<TDGrid1>();
    return 0;
}
