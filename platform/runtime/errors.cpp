/*
 * Builds the error box's text, comparing bytes as unsigned so that a non-ASCII last character
 * gains the full stop too.
 */
#include "errors.h"

namespace runtime {

std::string ErrorBoxText(std::string_view message)
{
    const bool addFullStop =
        !message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.');
    std::string text;
    text.reserve(message.size() + 1);
    text.append(message);
    if (addFullStop)
        text.push_back('.');
    return text;
}

}  // namespace runtime
