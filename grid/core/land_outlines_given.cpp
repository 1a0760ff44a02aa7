#include "land_outlines.h"

#include <vector>

namespace grid {

namespace {

std::vector<std::int16_t>& Given()
{
    static std::vector<std::int16_t> land{0};  // no rings until the land is given
    return land;
}

}  // namespace

std::span<const std::int16_t> LandOutlines()
{
    return Given();
}

bool UseLandOutlines(std::span<const std::byte> bytes)
{
    if (bytes.size() % 2 != 0)
        return false;
    std::vector<std::int16_t> list(bytes.size() / 2);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const unsigned low = std::to_integer<unsigned>(bytes[2 * i]);
        const unsigned high = std::to_integer<unsigned>(bytes[2 * i + 1]);
        const unsigned word = low | high << 8;
        list[i] = static_cast<std::int16_t>(word >= 0x8000 ? static_cast<int>(word) - 0x10000 : static_cast<int>(word));
    }
    if (!IsLandOutlineList(list))
        return false;
    Given() = std::move(list);
    return true;
}

}  // namespace grid
