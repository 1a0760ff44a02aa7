#include "platform/runtime/number_text.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <random>

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"
#include "tests/support/expect_error.h"
#include "platform/runtime/extended.h"

namespace {

using namespace runtime;
using testsupport::ExpectError;

// The exact bits, so that 0 and -0 and neighbouring doubles are told apart.
::testing::AssertionResult SameDouble(double expected, double actual)
{
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, &expected, sizeof a);
    std::memcpy(&b, &actual, sizeof b);
    if (a == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << " (bits " << std::hex << a
                                         << "), got " << actual << " (bits " << b << ")";
}

// ---- general number text ----------------------------------------------------------------

TEST(GeneralNumberText, WholeNumbersAndFractions)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},  // a "-" leads only a non-zero value
        {612, "612"},
        {2459, "2459"},
        {-5, "-5"},
        {0.5, "0.5"},
        {-130, "-130"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123.456, "123.456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value, '.'), c.text) << c.value;
}

TEST(GeneralNumberText, PlainAndScientificThresholds)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0001, "0.0001"},                      // 0.1E-3: plain
        {0.000123, "0.000123"},
        {0.00001, "1E-5"},                       // 0.1E-4: scientific
        {0.0000123, "1.23E-5"},
        {999999999999999, "999999999999999"},    // 15 digits: plain
        {1e15, "1E15"},                          // 16 digits: scientific
        {-1e15, "-1E15"},
        {1.5e20, "1.5E20"},
        {1e300, "1E300"},
        {DBL_MAX, "1.79769313486232E308"},
        {0x1p-1074, "4.94065645841247E-324"},
        {-2.5e-7, "-2.5E-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value, '.'), c.text) << c.value;
}

TEST(GeneralNumberText, TiesRoundHalfAwayFromZeroAtTheFifteenthDigit)
{
    // Each value is a double exactly, with a 5 as its 16th significant digit; rounding half
    // to even (printf, to_chars) would go the other way in the rows marked "even: down".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234567890123445, "1.23456789012345E15"},   // even: down to ...44
        {-1234567890123445, "-1.23456789012345E15"},
        {12345678901234.25, "12345678901234.3"},     // even: down to .2
        {0.000244140625, "0.000244140625"},          // 2^-12: exact, nothing to round
        {999999999999999.5, "1E15"},                 // carries across the threshold
        {1234567890123455, "1.23456789012346E15"},   // even rounds up here too
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value, '.'), c.text) << c.text;
    // A value just below such a tie rounds down.
    EXPECT_EQ(GeneralNumberText(std::nextafter(12345678901234.25, 0.0), '.'), "12345678901234.2");
}

TEST(GeneralNumberText, UsesTheGivenSeparatorAndNoGrouping)
{
    EXPECT_EQ(GeneralNumberText(0.5, ','), "0,5");
    EXPECT_EQ(GeneralNumberText(1.5e20, ','), "1,5E20");
    EXPECT_EQ(GeneralNumberText(1234567, ','), "1234567");
}

// ---- fixed number text ------------------------------------------------------------------

TEST(FixedNumberText, ThreeDecimalsAtMostPrecisionSignificantDigits)
{
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {33 + 1.0 / 48, 4, "33.020"},
        {51.0625, 4, "51.060"},
        {5.0625, 4, "5.063"},        // tie, away from zero
        {-4.9375, 4, "-4.938"},      // tie, away from zero
        {1.0625, 4, "1.063"},
        {-30.6875, 4, "-30.690"},
        {1.0 / 48, 4, "0.021"},
        {96.875, 5, "96.875"},
        {-(1 + 17.0 / 24), 5, "-1.708"},
        {116.875, 5, "116.880"},     // tie, away from zero
        {-103.125, 5, "-103.130"},   // tie, away from zero
        {179 + 23.0 / 24, 5, "179.960"},
        {0, 4, "0.000"},
        {9.99996, 4, "10.000"},      // the carry adds an integer digit
        {0.0004, 4, "0.000"},
        {0.0005, 4, "0.001"},        // the double lies just above 0.0005
        {0.00005, 4, "0.000"},       // below every kept place
        {2025.5, 4, "2026.000"},
        {123456.7, 5, "123460.000"}, // more integer digits than the precision: no exponent
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedNumberText(c.value, c.precision, 3, '.'), c.text) << c.value;
    EXPECT_EQ(FixedNumberText(33 + 1.0 / 48, 4, 3, ','), "33,020");
    EXPECT_EQ(FixedNumberText(-0.0001, 4, 3, '.'), "0.000");  // no sign on a zero text
}

// ---- text to floating point -------------------------------------------------------------

TEST(TextToFloat, AcceptsTheGrammar)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"96.892", 96.892},
        {"-43.83", -43.83},
        {"+1.5", 1.5},
        {"  33.01", 33.01},
        {"33.01   ", 33.01},
        {" 7 ", 7},
        {"0", 0},
        {"-0", -0.0},
        {".", 0},     // a lone separator reads as 0
        {"-.", -0.0},
        {"5.", 5},
        {".5", 0.5},
        {"007.250", 7.25},
        {"0.000001", 1e-6},
        {"1E5", 1e5},
        {"1e-5", 1e-5},
        {"1E+5", 1e5},
        {"2.5E0004", 25000},
        {".E5", 0},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameDouble(c.value, TextToFloat(c.text, '.'))) << c.text;
}

TEST(TextToFloat, RoundsToA64BitSignificandBeforeTheDouble)
{
    // 1 + 2^-53 + 2^-65: rounded straight to a double it would give the next double above 1;
    // rounded first to a 64-bit significand it becomes the tie 1 + 2^-53, which the store to
    // double rounds to even, that is to 1.
    const char* text = "1.00000000000000011104940751682779165321335312910377979278564453125";
    EXPECT_TRUE(SameDouble(1.0, TextToFloat(text, '.')));
    // (strtod rounds straight to a double, correctly, in the C locale the tests run in.)
    const double direct = std::strtod(text, nullptr);
    EXPECT_TRUE(SameDouble(1 + 0x1p-52, direct));  // the single rounding differs
    // Ordinary decimals give the double nearest to them.
    EXPECT_TRUE(SameDouble(0.1, TextToFloat("0.1", '.')));
    EXPECT_TRUE(SameDouble(176.5, TextToFloat("176.5", '.')));
}

TEST(TextToFloat, ShortDecimalsRoundLikeTheFullConversion)
{
    // Up to 19 digits and a power of ten up to 27 take a shorter road; it must round exactly
    // as the correctly rounding conversion of the same digits does.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        const int count = 1 + static_cast<int>(random() % 19);
        std::string digits;
        for (int d = 0; d < count; ++d)
            digits += static_cast<char>('0' + random() % 10);
        const int scale = static_cast<int>(random() % 61) - 30;
        const std::string text = digits + "E" + std::to_string(scale);
        const Extended reference = ParseExtended(digits + "e" + std::to_string(scale));
        ASSERT_TRUE(SameDouble(StoreDouble(reference), TextToFloat(text, '.'))) << text;
    }
}

TEST(TextToFloat, RangeEnds)
{
    EXPECT_TRUE(SameDouble(1.5e308, TextToFloat("1.5E308", '.')));
    EXPECT_TRUE(SameDouble(DBL_MAX, TextToFloat("1.7976931348623158E308", '.')));
    EXPECT_TRUE(SameDouble(0, TextToFloat("1E-400", '.')));    // underflow is silent
    EXPECT_TRUE(SameDouble(-0.0, TextToFloat("-1E-4999", '.')));
    EXPECT_TRUE(SameDouble(0x1p-1074, TextToFloat("4.9406564584124654E-324", '.')));
    for (const char* text : {"1E400", "-1E400", "1.8E308", "1E4999", "100000E4998"})
        ExpectError<EOverflow>([&] { TextToFloat(text, '.'); }, "Floating point overflow", text);
}

TEST(TextToFloat, RefusesEverythingElseWithTheWholeText)
{
    const char* refused[] = {
        "", " ", "abc", "1 000", "1,5", "inf", "INF", "-inf", "nan", "NaN", "infinity",
        "0x1p3", "0x10", "1E5000", "1E-5000", "1E99999999999999999999", "1E", "1E+", "1e-",
        "E5", "+", "-", "+-1", "--1", "1..2", "1.2.3", "\t1", "1\t", "1\n", "1e5.5",
        "12a", "1_000", ("\xC2\xA0" "1"), "1 2",
    };
    for (const char* text : refused)
        ExpectError<EConvertError>([&] { TextToFloat(text, '.'); },
                                   "'" + std::string(text) + "' is not a valid floating point value");
}

TEST(TextToFloat, TheSeparatorIsThePassedOneOnly)
{
    EXPECT_TRUE(SameDouble(96.892, TextToFloat("96,892", ',')));
    EXPECT_TRUE(SameDouble(0, TextToFloat(",", ',')));
    ExpectError<EConvertError>([] { TextToFloat("96.892", ','); }, "'96.892' is not a valid floating point value");
    ExpectError<EConvertError>([] { TextToFloat("96,892", '.'); }, "'96,892' is not a valid floating point value");
}

TEST(TextToFloat, GeneralTextReadsBackToTheSameDouble)
{
    for (double v : {96.892, -43.83, 1e-5, 1.5e20, 0.1, 2459.0, 33.02}) {
        const std::string dot = GeneralNumberText(v, '.');
        const std::string comma = GeneralNumberText(v, ',');
        EXPECT_TRUE(SameDouble(v, TextToFloat(dot, '.'))) << dot;
        EXPECT_TRUE(SameDouble(v, TextToFloat(comma, ','))) << comma;
    }
}

// ---- text to integer --------------------------------------------------------------------

TEST(TextToInteger, AcceptsDecimalAndHexadecimal)
{
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"15", 15},
        {"  15", 15},
        {"-5", -5},
        {"+7", 7},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$FFFFFFFF", -1},  // a 32-bit pattern
        {"$7FFFFFFF", INT_MAX},
        {"$80000000", INT_MIN},
        {"$0000000000ff", 255},
        {"x1A", 26},
        {"X1a", 26},
        {"0x10", 16},
        {"0X10", 16},
        {" $10", 16},
        {"-$10", -16},      // the sign negates the pattern
        {"-$FFFFFFFF", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInteger(c.text), c.value) << c.text;
}

TEST(TextToInteger, RefusesEverythingElseWithTheWholeText)
{
    const char* refused[] = {
        "", " ", "15 ", "1 5", "2147483648", "-2147483649", "99999999999999999999",
        "$100000000", "$", "x", "0x", "$G", "1.5", "1E3", "abc", "- 5", "+", "-", "+-1",
        "\t15", "0x-1", "1,000", "\xD9\xA1",
    };
    for (const char* text : refused)
        ExpectError<EConvertError>([&] { TextToInteger(text); }, "'" + std::string(text) + "' is not a valid integer value");
}

TEST(IntegerText, PlainDigitsWithALeadingMinus)
{
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(77), "77");
    EXPECT_EQ(IntegerText(-5), "-5");
    EXPECT_EQ(IntegerText(INT_MIN), "-2147483648");
    EXPECT_EQ(IntegerText(INT_MAX), "2147483647");
}

}  // namespace
