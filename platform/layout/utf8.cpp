/*
 * Decodes and encodes UTF-8 one code point at a time. NextCodePoint moves the caller's index
 * forward by at least one byte, even on malformed input, so the loops over it end. The two text
 * functions decode each piece and encode it again with AppendUtf8, except that WithoutControls
 * writes control characters as escapes.
 */
#include "utf8.h"

#include <cstdio>

namespace layout {

char32_t NextCodePoint(std::string_view utf8, std::size_t& at)
{
    // Reads without a bounds check, so `at` must be below the size on entry.
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    if (lead < 0x80)
        return lead;
    int trailing = 0;
    char32_t codePoint = 0;
    // The range the first trailing byte may take: narrower after E0, ED, F0 and F4, so that
    // no overlong form, UTF-16 surrogate or code point beyond U+10FFFF reads as a character.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return kNotUtf8;
    }
    for (int i = 0; i < trailing; ++i) {
        // Past the end a zero stands in; it is below `low`, so a cut-off sequence takes the
        // malformed path.
        const auto byte = at < utf8.size() ? static_cast<unsigned char>(utf8[at]) : 0;
        // The byte that does not fit stays unread and starts the next call: E2 82 41 gives
        // kNotUtf8, then 'A'.
        if (byte < low || byte > high)
            return kNotUtf8;
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++at;
        low = 0x80;
        high = 0xBF;
    }
    return codePoint;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string ValidUtf8(std::string_view text)
{
    std::string valid;
    // A single malformed byte grows to the three bytes of U+FFFD, so the reserved size is a
    // starting point and no upper bound.
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        AppendUtf8(valid, NextCodePoint(text, at));
    return valid;
}

std::string WithoutControls(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t ch = NextCodePoint(text, at);
        const bool c0 = ch < 0x20 || ch == 0x7F;
        if (!c0 && !(ch >= 0x80 && ch <= 0x9F)) {
            AppendUtf8(shown, ch);
            continue;
        }
        char escaped[8];
        if (ch == '\t' || ch == '\n' || ch == '\r')
            std::snprintf(escaped, sizeof escaped, "\\%c", ch == '\t' ? 't' : ch == '\n' ? 'n' : 'r');
        else
            std::snprintf(escaped, sizeof escaped, c0 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(ch));
        shown += escaped;
    }
    return shown;
}

}  // namespace layout
