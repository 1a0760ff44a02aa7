#pragma once
// What a picture of a run is of, in words, so that a picture saved or posted on its own
// still tells it: both stations (coordinates with their hemispheres, and the locators they
// were given by, where they were) and the run's dates with the year.

#include <array>
#include <string>
#include <vector>

#include "day_night_chart.h"
#include "sun_table.h"

namespace sunrise {

// "Station A at 33.01° N, 96.892° W; station B at 43.83° S, 176.5° W; February 15 to
// March 18, 2002". `locators`: how each station was given, or empty ("EM13NA": "station A,
// EM13NA, at 33.02° N, 96.875° W").
std::string RunSubject(const SunTableInput& input, const std::vector<SunRow>& rows, char decimalSeparator,
                       const std::array<std::string, 2>& locators);
// The same for stations given by their coordinates.
std::string RunSubject(const SunTableInput& input, const std::vector<SunRow>& rows, char decimalSeparator);

// A station as briefly as it can be named: its locator where it was given by one, else
// "33.01° N, 96.892° W".
std::string StationName(const Station& station, const std::string& locator, char decimalSeparator);

// The chart names its subject: in its title, and first in its words.
void NameChartSubject(DayNightChart& chart, const std::string& subject);

}  // namespace sunrise
