/*
 * Converts between QString and code page 1252 bytes, with UTF-8 as the step between.
 */
#include "code_page.h"

#include "platform/layout/code_page_1252.h"

namespace qtforms {

std::string ToCodePage1252(const QString& text)
{
    return layout::CodePage1252FromUtf8(text.toStdString());
}

QString FromCodePage1252(const std::string& bytes)
{
    return QString::fromStdString(layout::Utf8FromCodePage1252(bytes));
}

}  // namespace qtforms
