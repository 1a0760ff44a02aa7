#pragma once
// Texts between the Windows controls (UTF-16) and the cores (byte strings): UTF-8 for texts
// taken as typed, or the single-byte code page 1252, where a character the code page lacks
// becomes "?".

#include <string>

namespace winforms {

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);
std::wstring WideFromCodePage1252(const std::string& bytes);
std::string CodePage1252FromWide(const std::wstring& wide);

}  // namespace winforms
