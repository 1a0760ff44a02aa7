#pragma once
// UTF-8, one code point at a time: what the text conversions of the toolkit-free layer share.

#include <cstddef>
#include <string>
#include <string_view>

namespace layout {

// What a malformed sequence reads as.
inline constexpr char32_t kNotUtf8 = 0xFFFD;

// The code point that starts at `at`, moving `at` past it. A malformed sequence (also an
// overlong form, a surrogate or a code point beyond U+10FFFF) reads as one kNotUtf8 for its
// longest valid beginning, or for its lone first byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

void AppendUtf8(std::string& out, char32_t codePoint);

// `text` as valid UTF-8: every malformed sequence shown as U+FFFD, the rest unchanged.
std::string ValidUtf8(std::string_view text);

// `text` as valid UTF-8 that cannot drive a terminal: the C0 and C1 control characters and
// DEL written out as "\t", "\n", "\r", "\x1b" or "\u009b".
std::string WithoutControls(std::string_view text);

}  // namespace layout
