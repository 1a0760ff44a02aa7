#pragma once
// The results as a screen reader says them. The bearing and distance stay in their fields
// when a Calculate gives none, so a listener is told at once what the click did, and the
// two result fields say which pair of locators they belong to.

#include <optional>
#include <string>
#include <string_view>

#include "grid_calculate.h"

namespace grid {

struct SpokenResults {
    // Said at once after the click: "Bearing 41 degrees, distance 7744 kilometers", "1st Grid
    // too long, no new bearing and distance"; empty after an error (its box is read instead).
    std::string announcement;
    // The bearing's and distance's description from now on: "for EM13NA to JO01UB",
    // "earlier result, for EM13NA to JO01UB; the last Calculate gave none".
    std::string description;
};

// Remembers which pair the shown results were computed for, from one Calculate to the next.
class ResultSpeech {
public:
    // After a Calculate: `outcome` is empty when it ended in an error; the locators are the
    // texts the two fields held when it was pressed, and bearing and distance the texts the
    // result fields show now (UTF-8).
    SpokenResults After(std::optional<GridOutcome> outcome, std::string_view firstLocator,
                        std::string_view secondLocator, std::string_view bearing, std::string_view distance);

private:
    std::string resultsPair_;  // "EM13NA to JO01UB": what the shown results are for
};

}  // namespace grid
