/*
 * Measures a label's text in a given font on the label's own device context, without drawing it;
 * the converted text serves both the word scan and the final measurement.
 */
#include "label_size.h"

#include <algorithm>
#include <string>

#include "text.h"

namespace winforms {

SIZE LabelSize(HWND label, HFONT font, const layout::ControlLayout& layout, int width)
{
    const std::wstring text = WideFromUtf8(layout.text);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, font);
    RECT bounds{0, 0, width, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX;
    if (layout.wordWrap) {
        format |= DT_WORDBREAK;
        std::size_t start = 0;
        while (start < text.size()) {
            // The last word has no space after it, so the end of the text bounds it; `start` then
            // passes the size and ends the loop.
            const std::size_t end = std::min(text.find(L' ', start), text.size());
            SIZE word{};
            GetTextExtentPoint32W(dc, text.c_str() + start, static_cast<int>(end - start), &word);
            // One pixel is added to the word: a 60-pixel word with a `width` of 50 gives 61.
            bounds.right = std::max(bounds.right, word.cx + 1);
            start = end + 1;
        }
    } else {
        format |= DT_SINGLELINE;
    }
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format);
    // The old font goes back first, so the caller can delete `font` later.
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

}  // namespace winforms
