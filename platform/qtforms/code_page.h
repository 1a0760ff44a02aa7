#pragma once
// Texts as the single-byte Windows code page 1252 holds them: the locator arithmetic counts
// each character by its byte code 0..255 (the conversion itself is layout's).

#include <QString>
#include <string>

namespace qtforms {

std::string ToCodePage1252(const QString& text);
QString FromCodePage1252(const std::string& bytes);

}  // namespace qtforms
