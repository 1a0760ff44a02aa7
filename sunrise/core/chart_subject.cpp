#include "chart_subject.h"

#include <cmath>

#include "platform/runtime/number_text.h"
#include "row_speech.h"

namespace sunrise {

namespace {

// "33.01° N", "176.5° E" (the table's longitudes are west-positive), "0°".
std::string Coordinate(double degrees, char positive, char negative, char decimalSeparator)
{
    std::string text = runtime::GeneralNumberText(std::fabs(degrees), decimalSeparator) + "\xC2\xB0";
    if (degrees != 0)
        text += std::string(" ") + (degrees > 0 ? positive : negative);
    return text;
}

std::string StationWords(const char* name, const Station& station, const std::string& locator, char separator)
{
    return std::string(name) + (locator.empty() ? "" : ", " + locator + ",") + " at " +
           Coordinate(station.latitude, 'N', 'S', separator) + ", " + Coordinate(station.longitude, 'W', 'E', separator);
}

}  // namespace

std::string RunSubject(const SunTableInput& input, const std::vector<SunRow>& rows, char decimalSeparator,
                       const std::array<std::string, 2>& locators)
{
    std::string subject = StationWords("Station A", input.stationA, locators[0], decimalSeparator) + "; " +
                          StationWords("station B", input.stationB, locators[1], decimalSeparator);
    if (rows.empty())
        return subject;
    // A run counts no year: its rows are of the start's year until the month rolls past
    // December (a run of up to 32 days crosses into the next year at most once).
    const std::int32_t startYear = input.year;
    const std::int32_t endYear = rows.back().month < rows.front().month ? startYear + 1 : startYear;
    const std::string first = SpokenDate(rows.front().month, rows.front().day);
    const std::string last = SpokenDate(rows.back().month, rows.back().day);
    const std::string start = runtime::IntegerText(startYear), end = runtime::IntegerText(endYear);
    if (rows.size() == 1)
        return subject + "; " + first + ", " + start;
    if (endYear != startYear)
        return subject + "; " + first + ", " + start + " to " + last + ", " + end;
    return subject + "; " + first + " to " + last + ", " + start;
}

std::string RunSubject(const SunTableInput& input, const std::vector<SunRow>& rows, char decimalSeparator)
{
    return RunSubject(input, rows, decimalSeparator, {std::string(), std::string()});
}

std::string StationName(const Station& station, const std::string& locator, char decimalSeparator)
{
    if (!locator.empty())
        return locator;
    return Coordinate(station.latitude, 'N', 'S', decimalSeparator) + ", " +
           Coordinate(station.longitude, 'W', 'E', decimalSeparator);
}

void NameChartSubject(DayNightChart& chart, const std::string& subject)
{
    chart.title += ": " + subject;
    chart.description = subject + ". " + chart.description;
}

}  // namespace sunrise
