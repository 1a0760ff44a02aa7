// The land list the map is drawn from, and what counts as one.

#include "grid/core/land_outlines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(LandOutlines, TheBuiltInLandIsAWholeList)
{
    EXPECT_TRUE(grid::IsLandOutlineList(grid::LandOutlines()));
    EXPECT_GT(grid::LandOutlines().size(), 10000u);
}

TEST(LandOutlines, OnlyAWholeListCounts)
{
    struct Case {
        const char* what;
        std::vector<std::int16_t> list;
        bool whole;
    };
    const Case cases[] = {
        {"no rings", {0}, true},
        {"a triangle and a lake in it", {3, 0, 0, 1000, 0, 0, 1000, -3, 10, 10, 20, 10, 10, 20, 0}, true},
        {"the edges of the globe", {2, -18000, -9000, 18000, 9000, 0}, true},
        {"empty", {}, false},
        {"no end", {3, 0, 0, 1000, 0, 0, 1000}, false},
        {"something after the end", {0, 5}, false},
        {"a count past the end", {4, 0, 0, 1000, 0, 0, 1000, 0}, false},
        {"a hole's count past the end", {-32768, 0, 0}, false},
        {"a longitude beyond 180 degrees", {1, 18001, 0, 0}, false},
        {"a latitude beyond 90 degrees", {1, 0, -9001, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid::IsLandOutlineList(c.list), c.whole) << c.what;
}

// Where the land is built in, nothing given replaces it.
TEST(LandOutlines, TheBuiltInLandStays)
{
    const std::byte none[] = {std::byte{0}, std::byte{0}};
    const auto before = grid::LandOutlines();
    EXPECT_FALSE(grid::UseLandOutlines(none));
    EXPECT_EQ(grid::LandOutlines().data(), before.data());
}

}  // namespace
