// Prints the sunrise/sunset core's table for the window's default fields, one row a line:
// what the page must show after "Calculate", computed without the page. With "words", the
// picture's words of that table instead: what it is of and the common hours; with
// "calendar", its calendar file, stamped at 1970's first second.
#include <cstdio>
#include <cstring>

#include "sunrise/core/common_hours.h"
#include "sunrise/core/run_calendar.h"
#include "tests/support/stations.h"

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "words") == 0) {
        std::printf("%s\n", testsupport::DefaultDayAndNightWords().c_str());
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "calendar") == 0) {
        const auto& input = testsupport::kDefaultTableInput;
        const auto rows = testsupport::CoreSunRows(input);
        const auto twilight = sunrise::RunTwilight(rows, input.stationA, input.stationB);
        std::fputs(sunrise::RunCalendar({input, rows, twilight, {}, 0}).c_str(), stdout);
        return 0;
    }
    for (const auto& row : testsupport::CoreRows(testsupport::kDefaultTableInput))
        std::printf("%s\n", row.c_str());
}
