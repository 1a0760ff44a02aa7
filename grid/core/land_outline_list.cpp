#include "land_outlines.h"

#include <cstdlib>

namespace grid {

bool IsLandOutlineList(std::span<const std::int16_t> list)
{
    std::size_t at = 0;
    while (at < list.size() && list[at] != 0) {
        const std::size_t points = static_cast<std::size_t>(std::abs(static_cast<int>(list[at++])));
        if (points > (list.size() - at) / 2)
            return false;
        for (std::size_t i = 0; i < points; ++i, at += 2)
            if (std::abs(static_cast<int>(list[at])) > 18000 || std::abs(static_cast<int>(list[at + 1])) > 9000)
                return false;
    }
    return at + 1 == list.size();
}

}  // namespace grid
