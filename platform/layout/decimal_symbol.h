#pragma once
// The decimal separator taken from the decimal symbol of the user's regional settings: its
// first character, or "." when there is none or it is not one plain single-byte character
// (the number texts are single-byte).

namespace layout {

inline char DecimalSeparatorFromSymbol(const char16_t* symbol)
{
    if (!symbol || symbol[0] <= u' ' || symbol[0] >= 0x80)
        return '.';
    return static_cast<char>(symbol[0]);
}

}  // namespace layout
