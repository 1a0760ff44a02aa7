#include "fonts.h"

#include <QStringList>

namespace forms {

QFont WindowFont(const FontSpec& spec)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"),
                                 QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    return font;
}

}  // namespace forms
