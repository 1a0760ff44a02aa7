#pragma once
// UTF-8, one code point at a time: what the text conversions of the toolkit-free layer share.

#include <cstddef>
#include <string>
#include <string_view>

namespace layout {

// What a malformed sequence reads as.
inline constexpr char32_t kNotUtf8 = 0xFFFD;

// The code point that starts at `at`, moving `at` past it; a malformed sequence is one
// kNotUtf8 per byte read.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace layout
