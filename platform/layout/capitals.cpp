/*
 * Maps letters to capitals by fixed offsets and by the parity of code points, and applies that to
 * UTF-8 text one character at a time.
 */
#include "capitals.h"

#include "utf8.h"

namespace layout {

char32_t CapitalOf(char32_t ch)
{
    if (ch >= U'a' && ch <= U'z')
        return ch - 0x20;
    if (ch < 0xB5)
        return ch;
    if (ch == 0xB5)  // micro sign: Greek capital mu
        return 0x39C;
    if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)
        return ch - 0x20;
    if (ch == 0xFF)
        return 0x178;
    // Must come before the pair rule below, which would turn 0x131 into 0x130.
    if (ch == 0x131)  // dotless i
        return U'I';
    if (ch == 0x17F)  // long s
        return U'S';
    // Latin Extended-A: capital and small letters in pairs, the small one second.
    if ((ch >= 0x100 && ch <= 0x137) || (ch >= 0x14A && ch <= 0x177))
        return ch & 1 ? ch - 1 : ch;
    // Here the odd code point is the capital: 0x13A gives 0x139.
    if ((ch >= 0x139 && ch <= 0x148) || (ch >= 0x179 && ch <= 0x17E))
        return ch & 1 ? ch : ch - 1;
    // Taken out before the offset rule, which would give 0x3A2 instead of capital sigma.
    if (ch == 0x3C2)  // final sigma
        return 0x3A3;
    if (ch >= 0x3B1 && ch <= 0x3CB)
        return ch - 0x20;
    if (ch >= 0x430 && ch <= 0x44F)
        return ch - 0x20;
    if (ch >= 0x450 && ch <= 0x45F)
        return ch - 0x50;
    return ch;
}

std::string Capitals(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t ch = NextCodePoint(utf8, at);
        // Copies the source bytes, since encoding kNotUtf8 would replace them with U+FFFD.
        if (ch == kNotUtf8)
            out.append(utf8.substr(start, at - start));
        else
            AppendUtf8(out, CapitalOf(ch));
    }
    return out;
}

}  // namespace layout
