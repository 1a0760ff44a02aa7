#pragma once
// One line of a list as a window is given it: the text drawn, the words a screen reader says
// of it, and where the line's cells are in the text, so that a kit that draws cells of its
// own (the web page's table on a phone) takes them as they were made, never by splitting
// the text again.

#include <cstddef>
#include <string>
#include <vector>

namespace layout {

struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

struct ListLine {
    std::string text;
    std::string spoken;           // empty: the text is what is said
    std::vector<TextSpan> cells;  // in order; empty: the line is one cell
};

}  // namespace layout
