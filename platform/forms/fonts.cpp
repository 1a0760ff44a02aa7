/*
 * Makes a window font from a style's height and weight, trying the families in order.
 */
#include "fonts.h"

#include <QStringList>

namespace forms {

QFont WindowFont(const FontStyle& style)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"),
                                 QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels, so the height does not follow the screen's DPI as points would.
    font.setPixelSize(style.pixelHeight);
    font.setBold(style.bold);
    return font;
}

}  // namespace forms
