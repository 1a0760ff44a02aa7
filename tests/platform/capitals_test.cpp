// Capitals of entered letters without a toolkit: each character one character, the text's
// length kept, what the locator texts can hold turned as the windows' fields turn it.

#include "platform/layout/capitals.h"

#include <gtest/gtest.h>

namespace {

struct CapitalsCase {
    const char* why;
    const char* entered;
    const char* shown;
};

const CapitalsCase kCases[] = {
    {"a locator typed small", "io91wm", "IO91WM"},
    {"digits, signs and capitals stay", "EM13na -+.,!", "EM13NA -+.,!"},
    {"Latin-1 letters", "àéîõüýþ", "ÀÉÎÕÜÝÞ"},
    {"the division sign is no letter", "÷", "÷"},
    {"y with diaeresis becomes a capital outside Latin-1", "ÿ", "Ÿ"},
    {"sharp s has no one-letter capital", "ß", "ß"},
    {"micro sign becomes Greek capital mu", "µ", "Μ"},
    {"dotless i and long s give plain capitals", "ıſ", "IS"},
    {"code page 1252's other small letters", "šžœ", "ŠŽŒ"},
    {"Latin Extended-A pairs on both parities", "āčĺňŧźžĸ", "ĀČĹŇŦŹŽĸ"},
    {"Greek, final sigma included", "αβγως", "ΑΒΓΩΣ"},
    {"Cyrillic", "жёђя", "ЖЁЂЯ"},
    {"characters without case", "€™中😀", "€™中😀"},
    {"bytes that are not UTF-8 stay as they are", "a\xff\xc3(b", "A\xff\xc3(B"},
};

TEST(Capitals, EachCharacterAsTheUpperCaseFieldShowsIt)
{
    for (const auto& c : kCases)
        EXPECT_EQ(layout::Capitals(c.entered), c.shown) << c.why;
}

}  // namespace
