#include "fonts.h"

#include <cwchar>

#include "dpi.h"

namespace winforms {

namespace {

HFONT CreateFace(const wchar_t* face, const layout::FontStyle& style, int dpi, BYTE precision)
{
    // A negative height asks for the character height, without the internal leading.
    return CreateFontW(-Scaled(style.pixelHeight, dpi), 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, precision, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, face);
}

bool FaceIs(HFONT font, const wchar_t* face)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    wchar_t chosen[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, chosen);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return std::wcscmp(chosen, face) == 0;
}

}  // namespace

// "MS Sans Serif" at the designed density is the bitmap face the layout was made with. A
// bitmap face has a few sizes only, so a scaled display takes its outline companion,
// "Microsoft Sans Serif", or where that is missing (Wine) the nearest outline sans-serif
// face of the system's dialogs, "Tahoma", at the scaled heights.
HFONT WindowFont(const layout::FontStyle& style, int dpi)
{
    if (dpi == kDesignDpi)
        return CreateFace(L"MS Sans Serif", style, dpi, OUT_DEFAULT_PRECIS);
    HFONT outline = CreateFace(L"Microsoft Sans Serif", style, dpi, OUT_TT_ONLY_PRECIS);
    if (FaceIs(outline, L"Microsoft Sans Serif"))
        return outline;
    DeleteObject(outline);
    return CreateFace(L"Tahoma", style, dpi, OUT_TT_ONLY_PRECIS);
}

}  // namespace winforms
