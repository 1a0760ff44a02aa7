#include "sunrise/core/chart_subject.h"

#include <gtest/gtest.h>

#include "sunrise/core/day_night_chart.h"
#include "tests/support/stations.h"

namespace {

using namespace sunrise;

TEST(RunSubject, NamesTheStationsAndTheDatesWithTheYear)
{
    const struct {
        const char* why;
        SunTableInput input;
        std::array<std::string, 2> locators;
        char separator;
        const char* subject;
    } cases[] = {
        {"the window's defaults: west-positive longitudes are west", testsupport::kDefaultTableInput, {}, '.',
         "Station A at 33.01\xC2\xB0 N, 96.892\xC2\xB0 W; station B at 43.83\xC2\xB0 S, 176.5\xC2\xB0 W; "
         "February 15 to March 18, 2002"},
        {"east longitudes are negative; zero has no hemisphere", {{-33.87, -151.21}, {0, 0}, 1, 6, 2027}, {}, '.',
         "Station A at 33.87\xC2\xB0 S, 151.21\xC2\xB0 E; station B at 0\xC2\xB0, 0\xC2\xB0; June 1 to July 2, 2027"},
        {"a run into the next year (it ends after day 366) names both years", {{51.5, 0.13}, {33.01, 96.892}, 20, 12, 2026}, {}, '.',
         "Station A at 51.5\xC2\xB0 N, 0.13\xC2\xB0 W; station B at 33.01\xC2\xB0 N, 96.892\xC2\xB0 W; "
         "December 20, 2026 to January 1, 2027"},
        {"stations given by their locators, the page's separator", {{33.02, 96.875}, {51.06, -1.708}, 15, 2, 2002},
         {"EM13NA", "JO01UB"}, ',',
         "Station A, EM13NA, at 33,02\xC2\xB0 N, 96,875\xC2\xB0 W; station B, JO01UB, at 51,06\xC2\xB0 N, "
         "1,708\xC2\xB0 E; February 15 to March 18, 2002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RunSubject(c.input, testsupport::CoreSunRows(c.input, c.separator), c.separator, c.locators),
                  c.subject);
    }
    // A run that polar night ends on its first day has no dates to name.
    const SunTableInput polar{{89, 0}, {0, 0}, 21, 12, 2027};
    ASSERT_TRUE(testsupport::CoreSunRows(polar).empty());
    EXPECT_EQ(RunSubject(polar, {}, '.'), "Station A at 89\xC2\xB0 N, 0\xC2\xB0; station B at 0\xC2\xB0, 0\xC2\xB0");
}

TEST(RunSubject, TheSavedPictureTellsIt)
{
    const auto rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    DayNightChart chart = MakeDayNightChart(rows, {}, RunEnd::AllRows);
    const std::string hours = chart.description;
    const std::string subject = RunSubject(testsupport::kDefaultTableInput, rows, '.');
    NameChartSubject(chart, subject);
    EXPECT_EQ(chart.title, "Day and night at both stations: " + subject);
    EXPECT_EQ(chart.description, subject + ". " + hours);
    const std::string svg = DayNightChartSvg(chart);
    EXPECT_NE(svg.find("<title id=\"title\">Day and night at both stations: Station A at 33.01\xC2\xB0 N"), std::string::npos);
    EXPECT_NE(svg.find("<desc id=\"description\">Station A at 33.01\xC2\xB0 N"), std::string::npos);
}

}  // namespace
