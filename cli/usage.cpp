#include "usage.h"

#include "grid/app/dgrid1_description.h"
#include "options.h"
#include "platform/memoryforms/kit.h"

namespace cli {

namespace {

// "[--lat-a T] [--lon-a T] ..." for the options of the commands given.
std::string Synopsis(unsigned commands)
{
    std::string words;
    for (const auto& option : kOptions) {
        if (!ListedUnder(option, commands) || option.kind == OptionKind::EndOfOptions ||
            option.kind == OptionKind::Help || option.kind == OptionKind::Version)
            continue;
        words += (words.empty() ? "[" : " [") + std::string(option.name);
        if (!option.value.empty())
            words += ' ' + std::string(option.value);
        words += ']';
    }
    return words;
}

// Loxbear's default locators: "EM13NA and JO01UB".
std::string DefaultLocators()
{
    static const auto description = loxbear::DescribeDGrid1<memoryforms::Kit>();
    std::string first, second;
    // Rows are matched by field and not by position, so reordering the description cannot swap the
    // two locators. A missing row would leave its half of the phrase empty.
    for (const auto& row : description.controls) {
        if (row.field == grid::GridField::Edit4)
            first = row.layout.text;
        if (row.field == grid::GridField::Edit7)
            second = row.layout.text;
    }
    return first + " and " + second;
}

}  // namespace

std::string UsageText()
{
    const std::string common = Synopsis(kForAll);
    const std::string grid = Synopsis(kForGrid);
    return "usage: tirvane table " + Synopsis(kForTable) + "\n" +
           "                     " + common + "\n" +
           "       tirvane grid " + grid + " " + common + " [--] [LOCATOR1 [LOCATOR2]]\n" +
           "       tirvane grid " + grid + " " + common + " -\n" +
           "       tirvane locator " + Synopsis(kForLocator) + " " + common + " [--] LATITUDE LONGITUDE\n" +
           "       tirvane now " + Synopsis(kForNow) + " " + common + "\n" +
           "       tirvane --help | --version\n";
}

std::string HelpText()
{
    return UsageText() + "\n" +
           "tirvane: Almanor's sunrise/sunset table and Loxbear's grid-to-grid bearing and distance\n"
           "on the command line, with the same numbers and error messages as the windows.\n"
           "\n"
           "tirvane table [OPTIONS]\n"
           "  The UTC sunrise and sunset times at two stations, one row per day from the start date,\n"
           "  up to 32 days, each row as Almanor's list shows it: station A sunrise and sunset\n"
           "  (HHMM), date (month/day), station B sunrise and sunset, day of the year.\n" +
           OptionLines(kForTable) +
           "  Decimal degrees; latitude north-positive, longitude WEST-positive (96.892 is 96.892 W,\n"
           "  -151.21 is 151.21 E). All times are UTC. A field not given holds the window's\n"
           "  default text. A value may begin with \"-\": --lat-b -43.83.\n"
           "\n"
           "tirvane now [OPTIONS]\n"
           "  What the sky is doing at both stations now and what comes next, from today's table:\n"
           "  \"Now 2214 UTC: both stations dark until 0658 UTC (8 h 44 min); next grey line, station\n"
           "  A's dawn with station B's dusk, at 0640 UTC (8 h 26 min).\" The grey line is both\n"
           "  stations in civil twilight at once. Takes the table's station options (--lat-a,\n"
           "  --lon-a, --lat-b, --lon-b, --grid-a, --grid-b); json gives each station's state\n"
           "  (daylight, twilight, night), what both share, the grey line, and the next change.\n"
           "  The time is the system's UTC clock, or TIRVANE_NOW (2027-01-02T22:14Z) where set.\n"
           "\n"
           "tirvane grid [OPTIONS] [LOCATOR1 [LOCATOR2]]\n"
           "  The initial great-circle bearing in whole degrees from LOCATOR1 to LOCATOR2 and the\n"
           "  distance in whole kilometres, written \"BEARING DISTANCE\". Maidenhead locators of four\n"
           "  or six characters (default " + DefaultLocators() + "); letters become capitals as in\n"
           "  the window.\n"
           "tirvane grid [OPTIONS] -\n"
           "  Pairs from standard input, one pair a line (space, tab or comma between), each line\n"
           "  calculated on its own and answered by one line, in order, as soon as it is read: the\n"
           "  answer, or \"error: \" and the reason (an error column or member in tsv, csv and\n"
           "  json). A blank line is answered by a blank line (null in json).\n" +
           OptionLines(kForGrid) +
           "  The long path is the beam turned half a circle: the rest of the same great circle,\n"
           "  through the first locator's antipode, so both distances add up to this sphere's\n"
           "  whole circle (2 pi x 6356.775 km, 39941 km); other tools, on other spheres, differ.\n"
           "\n"
           "tirvane locator [OPTIONS] LATITUDE LONGITUDE\n"
           "  The Maidenhead locator of a position (capitals, as Loxbear's fields show them):\n"
           "  latitude north-positive, longitude WEST-positive, in decimal degrees, or with a\n"
           "  hemisphere letter instead of the sign: 33.02N 96.875W, \"51.06 N\" \"1.708 E\",\n"
           "  -33.87 151.21E. A point on a square's edge belongs to the square north and east of\n"
           "  it; the North Pole to the top row; 180 E is 180 W.\n" +
           OptionLines(kForLocator) +
           "\n"
           "Options:\n" +
           OptionLines(kForAll) +
           "\n"
           "Formats: table columns station_a_sunrise, station_a_sunset, date, station_b_sunrise,\n"
           "  station_b_sunset, day_number; grid columns from, to, bearing_degrees, distance_km, error\n"
           "  (--path long: long_path_bearing_degrees, long_path_distance_km; --units mi: distance_mi\n"
           "  and so on; json has every member, distance_km always); locator columns latitude,\n"
           "  longitude, locator.\n"
           "\n"
           "Exit status: 0 done; 1 an error (its message on standard error, as the window's error\n"
           "box says it; \"too long!\" for a locator of seven or more characters; in a batch, after\n"
           "answering every line; a failed write); 2 a mistake in the command line; 130 interrupted.\n";
}

}  // namespace cli
