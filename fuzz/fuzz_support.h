#pragma once
// Shared pieces of the fuzz targets: splitting the input into field texts, and a check that
// stops the run with a message when an invariant fails.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as `count` texts separated by newlines; missing texts are empty, and whatever
// follows the last separator belongs to the last text.
inline std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    std::vector<std::string> fields(count);
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' && field + 1 < count)
            ++field;
        else
            fields[field] += c;
    }
    return fields;
}

[[noreturn]] inline void Fail(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "invariant broken: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Check(bool ok, const char* what, std::string_view detail = {})
{
    if (!ok)
        Fail(what, detail);
}

// Whether a text written for the user contains a NaN or an infinity, in any spelling.
inline bool MentionsNanOrInf(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper.find("NAN") != std::string::npos || upper.find("INF") != std::string::npos;
}

}  // namespace fuzz
