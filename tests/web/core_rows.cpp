// Prints the sunrise/sunset core's table for the window's default fields, one row a line:
// what the page must show after "Calculate", computed without the page.
#include <cstdio>

#include "tests/support/stations.h"

int main()
{
    for (const auto& row : testsupport::CoreRows(testsupport::kDefaultTableInput))
        std::printf("%s\n", row.c_str());
}
