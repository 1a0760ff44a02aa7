// The land given to a program that has none built in (the web page), as the page's file
// brings it: little-endian 16-bit numbers, kept only when they are a whole land list.

#include "grid/core/land_outlines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::byte> Bytes(const std::vector<std::int16_t>& numbers)
{
    std::vector<std::byte> bytes;
    for (std::int16_t n : numbers) {
        const auto word = static_cast<std::uint16_t>(n);
        bytes.push_back(static_cast<std::byte>(word & 0xff));
        bytes.push_back(static_cast<std::byte>(word >> 8));
    }
    return bytes;
}

TEST(GivenLand, NoLandUntilGivenThenTheGivenListKeptAsGiven)
{
    EXPECT_EQ(std::vector<std::int16_t>(grid::LandOutlines().begin(), grid::LandOutlines().end()),
              std::vector<std::int16_t>{0});
    // Negative numbers (a hole's count, west and south) as the file holds them.
    const std::vector<std::int16_t> land{3, -5957, -8004, 1000, 0, 0, 1000, -3, 10, 10, 20, 10, 10, 20, 0};
    EXPECT_TRUE(grid::UseLandOutlines(Bytes(land)));
    EXPECT_EQ(std::vector<std::int16_t>(grid::LandOutlines().begin(), grid::LandOutlines().end()), land);

    // What is no land list leaves the land as it was.
    std::vector<std::byte> odd = Bytes({0});
    odd.push_back(std::byte{1});
    EXPECT_FALSE(grid::UseLandOutlines(odd));
    EXPECT_FALSE(grid::UseLandOutlines(Bytes({5, 0, 0, 0})));
    EXPECT_FALSE(grid::UseLandOutlines({}));
    EXPECT_EQ(std::vector<std::int16_t>(grid::LandOutlines().begin(), grid::LandOutlines().end()), land);
}

}  // namespace
