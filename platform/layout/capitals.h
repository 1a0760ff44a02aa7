#pragma once
// Letters turned into capitals as an upper-case field does with what the user enters, for
// a front-end with no toolkit of its own to ask (the command line). Each character maps to
// one character, so the text keeps its length in characters; a letter whose capital is not
// one character (ß) stays. It covers the letters of Latin, Greek and Cyrillic alphabets, so
// every lower-case letter the single-byte locator texts can hold, and every letter whose
// capital they hold (ı and ſ give I and S), ends as the window's field would show it.

#include <string>
#include <string_view>

namespace layout {

char32_t CapitalOf(char32_t ch);

// UTF-8 in and out; a byte sequence that is not UTF-8 is kept as it stands.
std::string Capitals(std::string_view utf8);

}  // namespace layout
