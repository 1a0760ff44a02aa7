#pragma once
// The results as a screen reader says them. The bearing and distance stay in their fields
// when a Calculate gives none, so a listener is told at once what the click did, and the
// two result fields say which pair of locators they belong to.

#include <optional>
#include <string>
#include <string_view>

#include "grid_calculate.h"

namespace grid {

// The words of a path's numbers, in the unit given in full: "Bearing 41 degrees, distance
// 7744 kilometers", and for the long path "long path 221 degrees, 32196 kilometers".
std::string ShortPathWords(std::string_view bearing, std::string_view distance, std::string_view unitWords);
std::string LongPathWords(std::string_view bearing, std::string_view distance, std::string_view unitWords);

// The long path as the window's line shows it: "Long path 221°, 32196 km".
std::string LongPathLine(std::string_view bearing, std::string_view distance);

struct SpokenResults {
    // Said at once after the click: "Bearing 41 degrees, distance 7744 kilometers; long path
    // 221 degrees, 32196 kilometers", "1st Grid too long, no new bearing and distance"; empty
    // after an error (its box is read instead).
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
    // result fields show now (UTF-8); `longPath` the long path's words after a result, if
    // they are told.
    SpokenResults After(std::optional<GridOutcome> outcome, std::string_view firstLocator,
                        std::string_view secondLocator, std::string_view bearing, std::string_view distance,
                        std::string_view longPath = {});

private:
    std::string resultsPair_;  // "EM13NA to JO01UB": what the shown results are for
};

}  // namespace grid
