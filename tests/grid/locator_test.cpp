/*
 * Pins how a locator text becomes the centre of its square, and how that centre becomes the text a
 * field shows. DecodeLocator weighs the byte codes of up to six characters and yields an empty
 * result for a longer text. FormatCoordinateText rounds an angle to a given precision and writes
 * three decimals. The last test chains the two, so a change in either shows there.
 */
#include "grid/core/locator.h"

#include <gtest/gtest.h>


namespace {

using namespace grid;

// With c0 to c5 as the byte codes, longitude is 20*c0 + 2*c2 - 1576 + (c4 - 64.5)/12. EM13NA gives
// 1380 + 98 - 1576 + 13.5/12 = -96.875.
TEST(DecodeLocator, CentresOfSquaresAndSubSquares)
{
    const struct {
        const char* text;
        double latitude, longitude;
    } cases[] = {
        {"EM13NA", 33 + 1.0 / 48, -96.875},
        {"JO01UB", 51.0625, 1 + 17.0 / 24},
        {"EM13", 33.4791666666666667, -97.0416666666666667},  // read as EM13LL
        {"EM13N", 30.3125, -96.875},                          // sixth character counts 0
        {"", -30.6875, -61.375},                              // read as "LL"
        {"AA00AA", -90 + 1.0 / 48, -180 + 1.0 / 24},
        {"RR99XX", 90 - 1.0 / 48, 180 - 1.0 / 24},
    };
    for (const auto& c : cases) {
        const auto centre = DecodeLocator(c.text);
        ASSERT_TRUE(centre) << c.text;
        EXPECT_NEAR(centre->latitude, c.latitude, 1e-12) << c.text;
        EXPECT_NEAR(centre->longitude, c.longitude, 1e-12) << c.text;
    }
}

TEST(DecodeLocator, AnyTextDecodesByItsByteCodesUnlessTooLong)
{
    // No case change: lower case letters count by their own codes.
    const auto lower = DecodeLocator("em13na");
    ASSERT_TRUE(lower);
    EXPECT_DOUBLE_EQ(lower->longitude, 20 * 101 + 2 * 49 - 1576 + (110 - 64.5) / 12);
    EXPECT_DOUBLE_EQ(lower->latitude, 10 * 109 + 51 - 788 + (97 - 64.5) / 24);
    // Bytes above 127 count from 128 to 255, never as negative chars.
    const auto high = DecodeLocator("\xFF\xFF\xFF\xFF\xFF\xFF");
    ASSERT_TRUE(high);
    EXPECT_DOUBLE_EQ(high->longitude, 20 * 255 + 2 * 255 - 1576 + (255 - 64.5) / 12);
    EXPECT_DOUBLE_EQ(high->latitude, 10 * 255 + 255 - 788 + (255 - 64.5) / 24);
    // Spaces and punctuation are not trimmed.
    EXPECT_TRUE(DecodeLocator(" EM13 "));
    // The leading space has code 32 and shifts the rest by one place: 640 + 154 - 1576 - 1.125 =
    // -783.125 degrees.
    EXPECT_NE(DecodeLocator(" EM13 ")->longitude, DecodeLocator("EM13")->longitude);
    // The length is passed because a plain literal would end at the zero byte.
    EXPECT_TRUE(DecodeLocator(std::string("E\0M", 3)));

    for (const char* tooLong : {"EM13NAX", "JO01UBX", "too long!", "1234567"})
        EXPECT_FALSE(DecodeLocator(tooLong)) << tooLong;
}

// Four significant digits turn 33.0208 into 33.02, and five turn 116.875 into 116.88; zeros then
// fill up to three decimals.
TEST(FormatCoordinateText, DecodedLocatorsAsTheHiddenFieldsShowThem)
{
    const struct {
        const char* locator;
        const char* latitude;
        const char* westLongitude;
    } cases[] = {
        {"EM13NA", "33.020", "96.875"},
        {"JO01UB", "51.060", "-1.708"},
        {"EM13", "33.480", "97.042"},
        {"EM13N", "30.310", "96.875"},
        {"", "-30.690", "61.375"},
        {"JJ05AB", "5.063", "-0.042"},    // latitude tie 5.0625, away from zero
        {"JI05AB", "-4.938", "-0.042"},   // latitude tie -4.9375, away from zero
        {"DM13NA", "33.020", "116.880"},  // longitude tie 116.875
        {"OM13NA", "33.020", "-103.130"}, // longitude tie -103.125
        {"JJ00AA", "0.021", "-0.042"},
    };
    for (const auto& c : cases) {
        const auto centre = DecodeLocator(c.locator);
        ASSERT_TRUE(centre) << c.locator;
        EXPECT_EQ(FormatCoordinateText(centre->latitude, LatitudePrecision, '.'), c.latitude) << c.locator;
        // The field holds west longitude, so the decoded east longitude changes sign.
        EXPECT_EQ(FormatCoordinateText(-centre->longitude, LongitudePrecision, '.'), c.westLongitude)
            << c.locator;
    }
}

}  // namespace
