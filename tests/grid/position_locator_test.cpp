#include "grid/core/position_locator.h"

#include <string>

#include <gtest/gtest.h>

#include "grid/core/locator.h"

namespace {

using namespace grid;

TEST(LocatorOfPosition, Positions)
{
    const struct {
        const char* why;
        const char* latitude;
        const char* westLongitude;
        int length;
        const char* locator;
    } cases[] = {
        {"the first default's centre as Loxbear keeps it", "33.02", "96.875", 6, "EM13NA"},
        {"the second default's, an east longitude", "51.06", "-1.708", 6, "JO01UB"},
        {"hemisphere letters instead of signs", "33.02N", "96.875W", 6, "EM13NA"},
        {"hemisphere letters after a space, east", "51.06 N", "1.708 E", 6, "JO01UB"},
        {"hemisphere letters before, lower case", "s 33.02", "e 83.125", 6, "NF16NX"},
        {"a degree sign", "51.06\xC2\xB0N", "1.708\xC2\xB0" "E", 6, "JO01UB"},
        {"four characters", "33.02", "96.875", 4, "EM13"},
        {"eight characters", "51.5", "0.1275", 8, "IO91WM40"},
        {"the grid's south-west corner", "-90", "180", 6, "AA00AA"},
        {"180 east is 180 west, the grid's western edge", "-90", "-180", 6, "AA00AA"},
        {"the North Pole belongs to the top row", "90", "0", 8, "JR09AX09"},
        {"the South Pole, on the grid's southern edge", "-90", "0", 6, "JA00AA"},
        {"just short of the North Pole", "89.999", "179.999", 6, "AR09AX"},
        {"on the equator and the prime meridian: north and east of both edges", "0", "0", 8, "JJ00AA00"},
        {"a hair south of the equator, west of the meridian", "-0.000001", "0.000001", 6, "II99XX"},
        {"a square's edge belongs to the square north of it", "33", "96", 6, "EM23AA"},
        {"a sub-square's edge of a third of a degree, exact", "33.125", "-0.25", 6, "JM03DD"},
        {"a negative latitude on a sub-square's edge", "-33.125", "0", 6, "JF06AV"},
        {"many decimals just past an extended square's edge", "0.00416666666666666666667", "0", 8, "JJ00AA01"},
        {"many decimals just short of it", "0.00416666666666666666666", "0", 8, "JJ00AA00"},
        {"spaces around and a plus sign", "  +33.02 ", " 96.875  ", 6, "EM13NA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PositionLocator result = LocatorOfPosition(c.latitude, c.westLongitude, c.length, '.');
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.locator, c.locator);
    }
}

TEST(LocatorOfPosition, RefusedPositions)
{
    const struct {
        const char* why;
        const char* latitude;
        const char* westLongitude;
        int length;
        const char* error;
    } cases[] = {
        {"beyond the North Pole", "90.0001", "0", 6, "latitude '90.0001' is beyond the poles (90 S to 90 N)"},
        {"beyond the South Pole", "-91", "0", 6, "latitude '-91' is beyond the poles (90 S to 90 N)"},
        {"a huge latitude", "123456789012345678901234567890", "0", 6,
         "latitude '123456789012345678901234567890' is beyond the poles (90 S to 90 N)"},
        {"beyond 180 west", "0", "180.5", 6, "longitude '180.5' is beyond 180 degrees (180 E to 180 W)"},
        {"beyond 180 east", "0", "181E", 6, "longitude '181E' is beyond 180 degrees (180 E to 180 W)"},
        {"not a number", "abc", "0", 6, "'abc' is not a latitude (degrees, north positive, or with N or S)"},
        {"empty", "", "0", 6, "'' is not a latitude (degrees, north positive, or with N or S)"},
        {"a longitude's letter on a latitude", "33W", "0", 6,
         "'33W' is not a latitude (degrees, north positive, or with N or S)"},
        {"a sign and a letter together", "-33S", "0", 6,
         "'-33S' is not a latitude (degrees, north positive, or with N or S)"},
        {"two letters", "N33S", "0", 6, "'N33S' is not a latitude (degrees, north positive, or with N or S)"},
        {"an exponent is no position", "3e1", "0", 6, "'3e1' is not a latitude (degrees, north positive, or with N or S)"},
        {"two separators", "33.0.2", "0", 6, "'33.0.2' is not a latitude (degrees, north positive, or with N or S)"},
        {"a lone separator is no number of degrees", ".", "0", 6,
         "'.' is not a latitude (degrees, north positive, or with N or S)"},
        {"the other separator", "33,02", "0", 6, "'33,02' is not a latitude (degrees, north positive, or with N or S)"},
        {"a latitude's letter on a longitude", "0", "12N", 6,
         "'12N' is not a longitude (degrees, west positive, or with W or E)"},
        {"an odd length", "0", "0", 5, "a locator has 4, 6 or 8 characters, not 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const PositionLocator result = LocatorOfPosition(c.latitude, c.westLongitude, c.length, '.');
        EXPECT_EQ(result.locator, "");
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(LocatorOfPosition, TheDecimalSeparatorGiven)
{
    EXPECT_EQ(LocatorOfPosition("51,06", "-1,708", 6, ',').locator, "JO01UB");
    EXPECT_NE(LocatorOfPosition("51.06", "-1.708", 6, ',').error, "");
}

// Every 4- and 6-character locator: the centre that Loxbear decodes, as the coordinate texts
// of its hidden fields, gives back the same locator. A locator's latitude comes from its
// even characters alone and its longitude from its odd ones, in the decoding, in the texts
// and in the encoding; so going through every latitude of every row and every longitude of
// every column goes through every locator's round trip.
TEST(LocatorOfPosition, RoundTripOfEveryLocator)
{
    const std::string fields = "ABCDEFGHIJKLMNOPQR";
    const std::string subSquares = "ABCDEFGHIJKLMNOPQRSTUVWX";
    int checked = 0;
    for (const char field : fields)
        for (char square = '0'; square <= '9'; ++square)
            for (int length : {4, 6})
                for (const char subSquare : length == 6 ? subSquares : std::string("L")) {
                    // The locator's column and row both take these characters: one check of each.
                    const std::string locator = length == 6 ? std::string{field, field, square, square, subSquare, subSquare}
                                                            : std::string{field, field, square, square};
                    const auto centre = DecodeLocator(locator);
                    ASSERT_TRUE(centre);
                    const std::string latitude = FormatCoordinateText(centre->latitude, LatitudePrecision, '.');
                    const std::string west = FormatCoordinateText(-centre->longitude, LongitudePrecision, '.');
                    const PositionLocator back = LocatorOfPosition(latitude, west, length, '.');
                    ASSERT_EQ(back.locator, locator) << latitude << " " << west;
                    ++checked;
                }
    EXPECT_EQ(checked, 18 * 10 * (24 + 1));
}

}  // namespace
