#pragma once
// A command of a window's own in a list's context menu, after Copy, and the key that gives
// it without the menu: Ctrl and a letter. Each kit shows the text and its key its own way.

#include <string>

namespace layout {

struct ListCommand {
    std::string text;  // with & before the letter underlined in the menu
    char letter;       // 'A' to 'Z', pressed with Ctrl

    // The key as menus write it: "Ctrl+D".
    std::string KeyText() const { return std::string("Ctrl+") + letter; }
};

}  // namespace layout
