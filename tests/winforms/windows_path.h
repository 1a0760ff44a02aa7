#pragma once
// A file of the build as the programs under test see it.

#include <string>

namespace win32test {

inline std::wstring WindowsPath(const char* unixPath)
{
    // Wine shows the build machine's root as drive Z:.
    std::wstring path = L"Z:";
    for (const char* c = unixPath; *c; ++c)
        path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path;
}

}  // namespace win32test
