#pragma once
// What the command line says of itself: the short usage after a mistake, and --help.

namespace cli {

inline constexpr const char* kUsage =
    "usage: tirvane table [--lat-a T] [--lon-a T] [--lat-b T] [--lon-b T] [--month T] [--day T] [--year T]\n"
    "                     [--format F | --words] [--decimal-separator C]\n"
    "       tirvane grid [--format F | --words] [--decimal-separator C] [--] [LOCATOR1 [LOCATOR2]]\n"
    "       tirvane grid [--format F | --words] [--decimal-separator C] -\n"
    "       tirvane --help | --version\n";

inline constexpr const char* kHelp =
    "tirvane: Almanor's sunrise/sunset table and Loxbear's grid-to-grid bearing and distance\n"
    "on the command line, with the same numbers and error messages as the windows.\n"
    "\n"
    "tirvane table [OPTIONS]\n"
    "  The UTC sunrise and sunset times at two stations, one row per day from the start date,\n"
    "  up to 32 days, each row as Almanor's list shows it: station A sunrise and sunset\n"
    "  (HHMM), date (month/day), station B sunrise and sunset, day of the year.\n"
    "  --lat-a T, --lon-a T   station A latitude and longitude (default 33.01, 96.892)\n"
    "  --lat-b T, --lon-b T   station B latitude and longitude (default -43.83, 176.5)\n"
    "  --month T, --day T, --year T   the first day (default 2, 15, 2002)\n"
    "  Decimal degrees; latitude north-positive, longitude WEST-positive (96.892 is 96.892 W,\n"
    "  -151.21 is 151.21 E). All times are UTC. A field not given holds the window's\n"
    "  default text. A value may begin with \"-\": --lat-b -43.83.\n"
    "\n"
    "tirvane grid [OPTIONS] [LOCATOR1 [LOCATOR2]]\n"
    "  The initial great-circle bearing in whole degrees from LOCATOR1 to LOCATOR2 and the\n"
    "  distance in whole kilometres, written \"BEARING DISTANCE\". Maidenhead locators of four\n"
    "  or six characters (default EM13NA and JO01UB); letters become capitals as in the window.\n"
    "tirvane grid [OPTIONS] -\n"
    "  Pairs from standard input, one pair a line (space, tab or comma between), one answer\n"
    "  a line in order; each line is calculated on its own.\n"
    "\n"
    "Options:\n"
    "  --format text|tsv|csv|json   plain text (default), or columns with names:\n"
    "      table: station_a_sunrise, station_a_sunset, date, station_b_sunrise,\n"
    "             station_b_sunset, day_number\n"
    "      grid:  from, to, bearing_degrees, distance_km\n"
    "  --words                  the rows and results in the words a screen reader says\n"
    "  --decimal-separator C    the decimal separator of the numbers given and written\n"
    "                           (default: the locale's, LC_NUMERIC; \".\" when it has none)\n"
    "  --                       ends the options: what follows is a text, even \"-EM13\"\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 done; 1 an error (its message on standard error, as the window's error\n"
    "box says it; \"too long!\" for a locator of seven or more characters; in a batch, after\n"
    "answering every good line); 2 a mistake in the command line.\n";

}  // namespace cli
