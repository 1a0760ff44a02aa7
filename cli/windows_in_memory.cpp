/*
 * Each constructor builds its window's controls from the shared description and keeps the
 * resulting field table for callers to calculate with.
 */
#include "windows_in_memory.h"

#include "grid/app/dgrid1_description.h"
#include "platform/layout/build_form.h"
#include "sunrise/app/form1_description.h"

namespace cli {

Form1InMemory::Form1InMemory()
{
    // Static, so the description is made once and reused by later windows.
    static const auto description = almanor::DescribeForm1<Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
}

DGrid1InMemory::DGrid1InMemory()
{
    static const auto description = loxbear::DescribeDGrid1<Kit>();
    fields_ = layout::BuildForm(*this, *this, description);
}

}  // namespace cli
