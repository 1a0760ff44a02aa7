#pragma once
// The command line's options, each written once: its name, its value, the commands that take
// it and what it does. The parser, --help, and (checked by the tests) the man page and the
// bash completion all follow this table. The defaults of the station and date options are
// the window's default texts, read from its description.

#include <array>
#include <string>
#include <string_view>

#include "grid/core/distance_units.h"
#include "sunrise/core/sun_table_calculate.h"

namespace cli {

enum class OptionKind {
    TableField,        // one of Almanor's fields, given as its text
    Locator,           // a station's latitude and longitude from its Maidenhead locator
    Format,            // how the answers are written
    Words,             // the screen readers' words instead
    DecimalSeparator,  // the decimal separator, over the locale's
    Twilight,          // the table's rows with each station's civil twilight
    Units,             // the unit distances are written in
    Path,              // which way round the great circle: short, long or both
    LocatorLength,     // how many characters a position's locator has
    MapTime,           // the moment whose night a grid's map shades
    Help,
    Version,
    EndOfOptions,      // "--"
};

// The station whose coordinates an option gives.
enum class Station { None, A, B };

// Which commands take an option.
inline constexpr unsigned kForTable = 1;
inline constexpr unsigned kForGrid = 2;
inline constexpr unsigned kForLocator = 4;
inline constexpr unsigned kForNow = 8;
inline constexpr unsigned kForStations = kForTable | kForNow;  // the stations' options
inline constexpr unsigned kForAll = kForTable | kForGrid | kForLocator | kForNow;

struct OptionRow {
    std::string_view name;          // "--lat-a"
    std::string_view shortName;     // "-h", or empty
    std::string_view value;         // what its value is called in the help ("T"); empty: takes none
    unsigned commands;              // kForTable, kForStations, kForGrid, kForLocator or kForAll
    OptionKind kind;
    sunrise::SunField field{};      // TableField: the window's field it fills
    Station station{};              // whose coordinates it gives, if any
    std::string_view help{};        // TableField: words after the field's name; others: the whole help
    std::string_view choices{};     // the values a completion offers
    bool today = false;             // a date field that is today's in UTC when not given
};

inline constexpr std::array<OptionRow, 20> kOptions = {{
    {"--lat-a", {}, "T", kForStations, OptionKind::TableField, sunrise::SunField::Edit2, Station::A},
    {"--lon-a", {}, "T", kForStations, OptionKind::TableField, sunrise::SunField::Edit1, Station::A},
    {"--lat-b", {}, "T", kForStations, OptionKind::TableField, sunrise::SunField::Edit11, Station::B},
    {"--lon-b", {}, "T", kForStations, OptionKind::TableField, sunrise::SunField::Edit10, Station::B},
    {"--grid-a", {}, "L", kForStations, OptionKind::Locator, {}, Station::A,
     "Station A's latitude and longitude from its Maidenhead locator, as Loxbear decodes it; "
     "instead of --lat-a and --lon-a"},
    {"--grid-b", {}, "L", kForStations, OptionKind::Locator, {}, Station::B,
     "Station B's latitude and longitude from its Maidenhead locator; instead of --lat-b and --lon-b"},
    {"--month", {}, "T", kForTable, OptionKind::TableField, sunrise::SunField::Edit4, {}, "of the first row's date", {}, true},
    {"--day", {}, "T", kForTable, OptionKind::TableField, sunrise::SunField::Edit5, {}, "of the first row's date", {}, true},
    {"--year", {}, "T", kForTable, OptionKind::TableField, sunrise::SunField::Edit9, {}, "of the first row's date", {}, true},
    {"--twilight", {}, {}, kForTable, OptionKind::Twilight, {}, {},
     "each row also with both stations' civil twilight (the sun's centre 6 degrees below the horizon), "
     "dawn and dusk as HHMM in UTC or \"no darkness\" or \"no twilight\": columns station_a_dawn, "
     "station_a_dusk, station_b_dawn, station_b_dusk, with --format tsv, csv or json"},
    {"--units", {}, "U", kForGrid, OptionKind::Units, {}, {},
     "the unit of every distance written: km (the default), mi (statute miles of 1.609344 km) or nm (nautical "
     "miles of 1.852 km), rounded to a whole number after converting; json keeps distance_km too",
     "km mi nm"},
    {"--path", {}, "P", kForGrid, OptionKind::Path, {}, {},
     "short (the default: the bearing and distance the window shows), long (the long path: the beam turned half a "
     "circle, the rest of the great circle) or both, in text, tsv and csv; json always has both",
     "short long both"},
    {"--time", {}, "T", kForGrid, OptionKind::MapTime, {}, {},
     "with --format svg, the UTC moment whose night the map shades, as 2027-01-02T22:14Z (default now)"},
    {"--length", {}, "N", kForLocator, OptionKind::LocatorLength, {}, {},
     "the locator's characters: 4 (field and square), 6 (the default: and sub-square) or 8 (and extended square)",
     "4 6 8"},
    {"--format", {}, "F", kForAll, OptionKind::Format, {}, {},
     "text (the default: as the windows show it), or columns with names: tsv, csv or json; for the table also "
     "svg, a picture of day and night at both stations, and ics, a calendar of the hours both are dark and the "
     "grey-line windows; for grid also svg, a great-circle map centred on the first locator; now writes text or json",
     "text tsv csv json svg ics"},
    {"--words", {}, {}, kForAll, OptionKind::Words, {}, {},
     "the rows and results in the words a screen reader says in the windows; for the table, "
     "first the hours the two stations share"},
    {"--decimal-separator", {}, "C", kForAll, OptionKind::DecimalSeparator, {}, {},
     "the decimal separator of the numbers given and written (default: the locale's, LC_NUMERIC; "
     "\".\" when it has none)",
     ". ,"},
    {"--help", "-h", {}, kForAll, OptionKind::Help, {}, {}, "this help"},
    {"--version", {}, {}, kForAll, OptionKind::Version, {}, {}, "the version"},
    {"--", {}, {}, kForAll, OptionKind::EndOfOptions, {}, {}, "ends the options: what follows is a text, even \"-EM13\""},
}};

// The option of that name (long or short), or null. "--" is no option to look up.
const OptionRow* FindOption(std::string_view name);

// The text a field holds when no option gives it: the window's default text (a date
// field's is today's in UTC instead); empty for options that fill no field.
std::string DefaultText(const OptionRow& option);

// The lines --help gives for the options `commands` takes alone (kForTable), or for those
// all commands take (kForAll): "  --lat-a T   Station A latitude, degrees, north positive
// (default 33.01)".
// Whether --help lists `option` among those of `commands`: the common options under kForAll
// only, the others under each command that takes them.
bool ListedUnder(const OptionRow& option, unsigned commands);
std::string OptionLines(unsigned commands);

}  // namespace cli
