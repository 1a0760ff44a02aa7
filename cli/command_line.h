#pragma once
// What a command line asks for: the command, the field texts it gives, and how the answer
// is written. Parsing checks the words only; the texts reach the windows' fields as given.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "options.h"
#include "sunrise/core/sun_table_calculate.h"

namespace cli {

enum class Command { Table, Grid, Locator, Now, Help, Version };

// Which way round the great circle a grid answer goes in text, tsv and csv.
enum class PathChoice { Short, Long, Both };

enum class Format { Text, Tsv, Csv, Json, Svg, Ics };

struct Request {
    Command command = Command::Help;
    Format format = Format::Text;
    bool words = false;                          // the screen readers' words instead
    std::optional<char> decimalSeparator;        // --decimal-separator, over the locale's
    std::vector<std::pair<sunrise::SunField, std::string>> tableFields;  // in the order given
    std::array<std::optional<std::string>, 2> stationLocators;           // --grid-a, --grid-b
    std::vector<std::string> locators;           // grid: up to two
    bool batch = false;                          // grid -: pairs from standard input
    bool twilight = false;                       // table: --twilight
    grid::DistanceUnit units = grid::DistanceUnit::Kilometre;  // grid: --units
    PathChoice path = PathChoice::Short;         // grid: --path
    std::vector<std::string> position;           // locator: the latitude and longitude texts
    int locatorLength = 6;                       // locator: --length
    std::optional<std::int64_t> mapTime;         // grid --format svg: --time, in seconds since 1970 UTC
};

// `args` without the program's name. Either the request or what is wrong with the words.
std::pair<std::optional<Request>, std::string> ParseCommandLine(const std::vector<std::string>& args);

}  // namespace cli
