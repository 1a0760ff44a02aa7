// Texts from anywhere made safe to echo: valid UTF-8 whatever the bytes, and nothing that a
// terminal would take as a command.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/layout/utf8.h"

namespace {

// One input with the output expected from each function. The two outputs differ only where the
// input holds a control character: "a\tb\r\nc" is already valid UTF-8 and passes ValidUtf8 as it
// is, while WithoutControls spells the controls out as backslash escapes.
struct Repair {
    const char* name;
    std::string in;
    std::string valid;  // ValidUtf8
    std::string shown;  // WithoutControls
};

// GoogleTest finds this through the argument's namespace, so it must stay beside Repair. It keeps
// raw control bytes and broken UTF-8 out of the test log.
void PrintTo(const Repair& repair, std::ostream* os)
{
    *os << repair.name;
}

class Utf8Repair : public ::testing::TestWithParam<Repair> {};

TEST_P(Utf8Repair, ValidUtf8)
{
    EXPECT_EQ(layout::ValidUtf8(GetParam().in), GetParam().valid);
}

TEST_P(Utf8Repair, WithoutControls)
{
    EXPECT_EQ(layout::WithoutControls(GetParam().in), GetParam().shown);
}

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

// A cut but so far valid prefix costs one replacement: E2 82 before "A" gives one, then "A"
// survives. In E0 80 AF the 80 may not follow E0, so each of the three bytes is replaced alone.
// Literals such as "\x82" "A" are split because a hex escape would otherwise swallow the "A". The
// row names become test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Repair,
    ::testing::Values(
        Repair{"AsciiUnchanged", "EM13NA", "EM13NA", "EM13NA"},
        Repair{"WellFormedKept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
               "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        Repair{"LoneBytesEachReplaced", "\xFF\xFE", kReplacement + kReplacement, kReplacement + kReplacement},
        Repair{"CutSequenceAtTheEnd", "EM\xC3", "EM" + kReplacement, "EM" + kReplacement},
        Repair{"CutSequenceKeepsWhatFollows", "\xE2\x82" "A", kReplacement + "A", kReplacement + "A"},
        Repair{"OverlongSlash", "\xC0\xAF", kReplacement + kReplacement, kReplacement + kReplacement},
        Repair{"OverlongThreeBytes", "\xE0\x80\xAF", kReplacement + kReplacement + kReplacement,
               kReplacement + kReplacement + kReplacement},
        Repair{"Surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement,
               kReplacement + kReplacement + kReplacement},
        Repair{"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement,
               kReplacement + kReplacement + kReplacement + kReplacement},
        Repair{"EscapeSequence", "a\x1b[2Jb", "a\x1b[2Jb", "a\\x1b[2Jb"},
        Repair{"TabsAndLineEnds", "a\tb\r\nc", "a\tb\r\nc", "a\\tb\\r\\nc"},
        Repair{"DeleteAndBell", "\x7f\x07", "\x7f\x07", "\\x7f\\x07"},
        Repair{"EightBitControlSequenceIntroducer", "\xC2\x9B" "31m", "\xC2\x9B" "31m", "\\u009b31m"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
