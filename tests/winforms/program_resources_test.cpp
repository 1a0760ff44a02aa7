// What Windows reads from the two programs' files: the version record, the icon in every
// size with the 32x32 16-colour image among them, and the manifest.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tirvane_version.h"
#include "windows_path.h"

namespace {

using win32test::WindowsPath;

// Returns the raw version block of a file, or an empty vector when there is none or it can't be
// read. VerQueryValueW later hands out pointers into this buffer, so it must outlive them.
std::vector<BYTE> VersionRecord(const std::wstring& file)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    std::vector<BYTE> record(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, record.data()))
        record.clear();
    return record;
}

// Looks a string up in the table 040904E4, which is language 0x0409 followed by code page 0x04E4,
// or 1252. The result is a copy and doesn't depend on the record.
std::wstring VersionString(std::vector<BYTE>& record, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904E4\\") + name;
    // A missing string gets its own marker because some strings are expected to be present but
    // empty.
    if (!VerQueryValueW(record.data(), path.c_str(), &value, &length) || !value)
        return L"(absent)";
    return std::wstring(static_cast<const wchar_t*>(value));
}

// One entry of an icon group as stored in the program's resources.
#pragma pack(push, 2)
struct IconGroupEntry {
    // With two-byte packing an entry takes 14 bytes, as in the resource. Default alignment would
    // pad it to 16, and every entry after the first would be read from the wrong place.
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

struct IconImage {
    int size;
    int bitCount;
};

std::vector<IconImage> IconImages(const std::wstring& file)
{
    std::vector<IconImage> images;
    // Loading the program as data gives access to its resources without running its code.
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return images;
    // Resource type 14 is the icon group (RT_GROUP_ICON).
    if (HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14))) {
        // The group starts with three words: reserved, type and the number of entries. The entries
        // follow directly, hence header + 3 and header[2].
        const auto* header = static_cast<const WORD*>(LockResource(LoadResource(module, group)));
        const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 3);
        // The width is a single byte, so 256 pixels are stored as 0.
        for (WORD i = 0; i < header[2]; ++i)
            images.push_back({entries[i].width == 0 ? 256 : entries[i].width, entries[i].bitCount});
    }
    // The header and entries lie inside the module, so the values are copied out before it is
    // released.
    FreeLibrary(module);
    return images;
}

bool HasManifest(const std::wstring& file)
{
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    // Resource type 24 is the manifest (RT_MANIFEST).
    const bool found = module && FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (module)
        FreeLibrary(module);
    return found;
}

TEST(ProgramResources, AlmanorVersionRecord)
{
    std::vector<BYTE> record = VersionRecord(WindowsPath(TIRVANE_ALMANOR_EXE));
    ASSERT_FALSE(record.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The path of a single backslash selects the fixed block with the numeric versions.
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The project's version, major.minor in the high word pair, patch.tweak in the low one.
    const DWORD version[] = {TIRVANE_VERSION_FIELDS};
    // The shift binds tighter than the bitwise or, so version 1.2 becomes 0x00010002.
    EXPECT_EQ(fixed->dwFileVersionMS, version[0] << 16 | version[1]);
    EXPECT_EQ(fixed->dwFileVersionLS, version[2] << 16 | version[3]);
    EXPECT_EQ(fixed->dwProductVersionMS, version[0] << 16 | version[1]);
    EXPECT_EQ(fixed->dwProductVersionLS, version[2] << 16 | version[3]);
    DWORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // The translation holds the language in its low word and the code page in its high word, the
    // same pair that names the string table.
    EXPECT_EQ(LOWORD(*translation), 0x0409);  // US English
    EXPECT_EQ(HIWORD(*translation), 1252);    // code page 1252
    // The empty wide literal in front makes the joined literal wide, which the comparison with a
    // std::wstring needs.
    EXPECT_EQ(VersionString(record, L"FileVersion"), L"" TIRVANE_VERSION);
    EXPECT_EQ(VersionString(record, L"ProductVersion"), L"" TIRVANE_VERSION);
    EXPECT_EQ(VersionString(record, L"CompanyName"), L"" TIRVANE_COMPANY);
    for (const wchar_t* empty : {L"FileDescription", L"InternalName", L"LegalCopyright", L"ProductName"})
        EXPECT_EQ(VersionString(record, empty), L"") << empty;
}

TEST(ProgramResources, LoxbearHasNoVersionRecord)
{
    EXPECT_TRUE(VersionRecord(WindowsPath(TIRVANE_LOXBEAR_EXE)).empty());
}

TEST(ProgramResources, IconsInEverySizeAndTheManifest)
{
    for (const char* program : {TIRVANE_ALMANOR_EXE, TIRVANE_LOXBEAR_EXE}) {
        const std::wstring file = WindowsPath(program);
        // The flags start over for each program, so one program's icons can't stand in for the
        // other's.
        bool sixteenColours32 = false, large256 = false, small16 = false;
        for (const IconImage& image : IconImages(file)) {
            sixteenColours32 |= image.size == 32 && image.bitCount == 4;
            large256 |= image.size == 256 && image.bitCount == 32;
            small16 |= image.size == 16 && image.bitCount == 32;
        }
        EXPECT_TRUE(sixteenColours32) << program;
        EXPECT_TRUE(large256) << program;
        EXPECT_TRUE(small16) << program;
        EXPECT_TRUE(HasManifest(file)) << program;
    }
}

}  // namespace
