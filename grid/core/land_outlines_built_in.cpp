#include "land_outlines.h"

namespace grid {

namespace {

constexpr std::int16_t kLand[] = {
#include "land_outlines.inc"
};

}  // namespace

std::span<const std::int16_t> LandOutlines()
{
    return kLand;
}

// The land is built in here: nothing given replaces it.
bool UseLandOutlines(std::span<const std::byte>)
{
    return false;
}

}  // namespace grid
