#include "locator.h"

#include "platform/runtime/extended.h"
#include "platform/runtime/number_text.h"

namespace grid {

namespace {
constexpr std::size_t kLongestLocator = 6;
constexpr std::size_t kShortestWithoutFill = 5;
}  // namespace

std::optional<LocatorCentre> DecodeLocator(std::string_view text)
{
    std::string copy(text);
    if (copy.size() < kShortestWithoutFill)
        copy += "LL";  // a four-character square is read at sub-square LL, its middle
    if (copy.size() > kLongestLocator)
        return std::nullopt;

    int c[7] = {0, 0, 0, 0, 0, 0, 0};  // c[1]..c[6]; missing positions count 0
    for (std::size_t i = 0; i < copy.size(); ++i)
        c[i + 1] = static_cast<unsigned char>(copy[i]);

    // Field letters give 20 and 10 degrees, square digits 2 and 1, sub-square letters 1/12
    // and 1/24, plus half a sub-square: (c - 64.5) = (c - 65) + 0.5.
    using runtime::Extended;
    using namespace runtime::literals;
    LocatorCentre centre;
    centre.longitude = runtime::StoreDouble(Extended(20 * c[1] + 2 * c[3] - 1576) + (Extended(c[5]) - 64.5_x) / 12);
    centre.latitude = runtime::StoreDouble(Extended(10 * c[2] + c[4] - 788) + (Extended(c[6]) - 64.5_x) / 24);
    return centre;
}

std::string FormatCoordinateText(double value, int significantDigits, char decimalSeparator)
{
    return runtime::FixedNumberText(value, significantDigits, 3, decimalSeparator);
}

}  // namespace grid
