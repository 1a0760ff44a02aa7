#pragma once
// Texts between the Windows controls (UTF-16) and the rest of the program (UTF-8).

#include <string>

namespace winforms {

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);

}  // namespace winforms
