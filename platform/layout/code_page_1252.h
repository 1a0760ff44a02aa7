#pragma once
// Texts as the single-byte Windows code page 1252 holds them: the locator arithmetic counts
// each character by its byte code 0..255. A character the code page lacks becomes "?", as
// does a byte sequence that is not UTF-8.

#include <string>
#include <string_view>

namespace layout {

std::string CodePage1252FromUtf8(std::string_view utf8);
std::string Utf8FromCodePage1252(std::string_view bytes);

}  // namespace layout
