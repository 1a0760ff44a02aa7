// Texts crossing between UTF-8 and the single-byte code page 1252, as the locator fields do.
#include <gtest/gtest.h>

#include <string>

#include "platform/layout/code_page_1252.h"

namespace {

struct Conversion {
    // Becomes part of the test's name, so it has to be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::string utf8;
    std::string bytes;
};

class CodePage1252 : public ::testing::TestWithParam<Conversion> {};

TEST_P(CodePage1252, FromUtf8)
{
    EXPECT_EQ(layout::CodePage1252FromUtf8(GetParam().utf8), GetParam().bytes);
}

// A cut sequence gives one question mark for all its bytes, not one for each. In the last row the
// literal is split because "\x80b" would be read as a single hex escape.
INSTANTIATE_TEST_SUITE_P(
    Characters, CodePage1252,
    ::testing::Values(Conversion{"Ascii", "JO01UB", "JO01UB"},
                      Conversion{"Latin1", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
                      Conversion{"EuroIsByte128", "JO01U\xE2\x82\xAC", "JO01U\x80"},
                      Conversion{"HighControlRange", "\xE2\x80\x9C\xC5\xB8", "\x93\x9F"},
                      Conversion{"LackedCharacterIsQuestionMark", "\xC4\x80", "?"},
                      Conversion{"OutsideThePlaneIsOneQuestionMark", "a\xF0\x9F\x98\x80z", "a?z"},
                      Conversion{"CutSequence", "a\xE2\x82", "a?"},
                      Conversion{"StrayContinuation", "\x80" "b", "?b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodePage1252RoundTrip, EveryByteComesBackAsItWas)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // This includes the five bytes to which the code page assigns no character, such as 0x81; they
    // too need distinct UTF-8 forms.
    EXPECT_EQ(layout::CodePage1252FromUtf8(layout::Utf8FromCodePage1252(all)), all);
    // Fixed values are needed as well, since two conversions wrong in the same way would still
    // pass the round trip.
    EXPECT_EQ(layout::Utf8FromCodePage1252("\x80\x9F\xFF"), "\xE2\x82\xAC\xC5\xB8\xC3\xBF");
}

}  // namespace
