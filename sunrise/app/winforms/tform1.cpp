/*
 * Builds the Win32 window from the shared description; a click on Button2 calculates and announces
 * the summary, if there is one.
 */
#include "tform1.h"

#include "platform/layout/build_form.h"
#include "sunrise/app/form1_description.h"

TForm1::TForm1()
{
    static const auto description = almanor::DescribeForm1<winforms::Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
    Button2->OnClick = [this] { Button2Click(); };
}

void TForm1::Button2Click()
{
    if (const auto summary = almanor::Calculate(*this, fields_))
        Announce(*summary);
}
