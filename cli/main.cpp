// tirvane: the windows' numbers for scripts, pipes and terminals.

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/layout/decimal_symbol.h"
#include "platform/layout/utf8.h"
#include "platform/runtime/utc_clock.h"
#include "file_streams.h"
#include "interrupt.h"
#include "tirvane.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32

std::string Utf8FromWide(const wchar_t* wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The arguments as typed, in UTF-8 (the narrow ones are in the system's code page).
std::vector<std::string> Arguments(int, char**)
{
    std::vector<std::string> args;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i)
        args.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

// The decimal symbol of the user's regional settings, as the windows read it.
char LocaleSeparator()
{
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) <= 0)
        return '.';
    return layout::DecimalSeparatorFromSymbol(reinterpret_cast<const char16_t*>(symbol));
}

// The same bytes as on every other system: UTF-8, lines ended by a line feed.
void UseBinaryStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

#else

std::vector<std::string> Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

// The locale's decimal symbol (LC_NUMERIC, from LC_ALL, LC_NUMERIC or LANG); "." when the
// locale is not installed here or its symbol is not one plain character.
char LocaleSeparator()
{
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = std::localeconv()->decimal_point;
        const char16_t symbol[2] = {point ? static_cast<char16_t>(static_cast<unsigned char>(point[0])) : u'\0',
                                    u'\0'};
        // A symbol of more than one byte is not one plain character.
        if (point && point[0] && !point[1])
            separator = layout::DecimalSeparatorFromSymbol(symbol);
    }
    // The conversions never ask the C locale; it goes back as it was all the same.
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

void UseBinaryStreams() {}

#endif

// TIRVANE_NOW, where set, is the moment the program takes for now ("2027-01-02T22:14Z"):
// for scripts that plan ahead and for tests. False when it is set to no such time.
bool ReadTheClock()
{
    if (runtime::UseEnvironmentClock() != runtime::EnvironmentClock::Invalid)
        return true;
    std::cerr << "tirvane: TIRVANE_NOW is '" << layout::WithoutControls(std::getenv(runtime::kClockVariable))
              << "', not a UTC time such as 2027-01-02T22:14Z or 2027-01-02\n";
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    UseBinaryStreams();
    if (!ReadTheClock())
        return cli::kExitUsage;
    cli::CatchInterrupt();
    // The program's own buffers: a failed write is told with its reason, and the batch
    // flushes its answers itself before it waits for input, not at every line.
    cli::FileOutput output(1);
    cli::FileInput input(0, &output);
    std::istream in(&input);
    std::ostream out(&output);
    return cli::RunTirvane(Arguments(argc, argv), in, out, std::cerr, LocaleSeparator());
}
