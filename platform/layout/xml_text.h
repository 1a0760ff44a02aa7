#pragma once
// Text as it goes into an XML document (the SVG pictures): the characters that would end a
// text or an attribute written as entities.

#include <string>
#include <string_view>

namespace layout {

inline std::string XmlEscaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace layout
