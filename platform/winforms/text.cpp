/*
 * Converts text between UTF-16 and two code pages through a pair of helpers, one for each
 * direction. Each helper calls Windows twice, first for the length and then to fill a string of
 * exactly that size. Lengths are passed explicitly, so embedded nulls are converted too and no
 * terminator is added.
 */
#include "text.h"

#include <windows.h>

namespace winforms {

namespace {

constexpr UINT kCodePage1252 = 1252;

std::wstring ToWide(UINT codePage, const std::string& bytes)
{
    // Windows treats a length of zero as an error, so empty text returns before the call.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string FromWide(UINT codePage, const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    // Code page 1252 has no best-fit here: a character it lacks is "?", as the locator
    // arithmetic expects; UTF-8 takes every character.
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    // For UTF-8 Windows requires a null fallback and fails the call otherwise.
    const char* fallback = codePage == CP_UTF8 ? nullptr : "?";
    // The length is in bytes: one "é" takes 2 in UTF-8 but 1 in code page 1252.
    const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, fallback, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, fallback, nullptr);
    return bytes;
}

}  // namespace

std::wstring WideFromUtf8(const std::string& utf8)
{
    return ToWide(CP_UTF8, utf8);
}

std::string Utf8FromWide(const std::wstring& wide)
{
    return FromWide(CP_UTF8, wide);
}

std::wstring WideFromCodePage1252(const std::string& bytes)
{
    return ToWide(kCodePage1252, bytes);
}

std::string CodePage1252FromWide(const std::wstring& wide)
{
    return FromWide(kCodePage1252, wide);
}

}  // namespace winforms
