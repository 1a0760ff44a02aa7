// What a listener is told after each Calculate of the grid window, and what the result
// fields are described as from then on.

#include "grid/core/result_speech.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using grid::GridOutcome;

struct Click {
    const char* why;
    std::optional<GridOutcome> outcome;  // empty: the click ended in an error box
    const char* first;
    const char* second;
    const char* bearing;  // the texts the result fields show after the click
    const char* distance;
    const char* announcement;
    const char* description;
};

// One window's clicks in order: the pair a result belongs to is remembered between them.
TEST(ResultSpeech, ASequenceOfClicks)
{
    const std::vector<Click> clicks{
        {"too long before any result", GridOutcome::FirstLocatorTooLong, "EM13NAX", "JO01UB", "", "",
         "1st Grid too long, no new bearing and distance", "no result; the last Calculate gave none"},
        {"an error before any result", std::nullopt, "CR09TX", "LA00TA", "", "", "",
         "no result; the last Calculate gave none"},
        {"computed", GridOutcome::Computed, "EM13NA", "JO01UB", "41", "7744",
         "Bearing 41 degrees, distance 7744 kilometers", "for EM13NA to JO01UB"},
        {"second too long keeps the earlier pair", GridOutcome::SecondLocatorTooLong, "EM13NA", "JO01UBX", "41",
         "7744", "2nd Grid too long, no new bearing and distance",
         "earlier result, for EM13NA to JO01UB; the last Calculate gave none"},
        {"an error box says nothing more", std::nullopt, "CR09TX", "LA00TA", "41", "7744", "",
         "earlier result, for EM13NA to JO01UB; the last Calculate gave none"},
        {"a new pair as typed, in any script", GridOutcome::Computed, "JO01U\xE2\x82\xAC", "EM13NA", "298", "7745",
         "Bearing 298 degrees, distance 7745 kilometers", "for JO01U\xE2\x82\xAC to EM13NA"},
    };
    grid::ResultSpeech speech;
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.why);
        const grid::SpokenResults spoken = speech.After(c.outcome, c.first, c.second, c.bearing, c.distance);
        EXPECT_EQ(spoken.announcement, c.announcement);
        EXPECT_EQ(spoken.description, c.description);
    }
}

}  // namespace
