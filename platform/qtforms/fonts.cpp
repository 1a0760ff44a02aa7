/*
 * Makes a QFont from a layout style, sized in pixels so that text keeps its proportion to the
 * pixel-placed controls.
 */
#include "fonts.h"

#include <QStringList>

namespace qtforms {

QFont WindowFont(const layout::FontStyle& style)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"),
                                 QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(style.pixelHeight);
    font.setBold(style.bold);
    return font;
}

}  // namespace qtforms
