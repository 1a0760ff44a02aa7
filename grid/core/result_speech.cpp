#include "result_speech.h"

namespace grid {

namespace {

std::string Announcement(std::optional<GridOutcome> outcome, std::string_view bearing, std::string_view distance,
                         std::string_view longPath)
{
    if (!outcome)
        return {};
    switch (*outcome) {
    case GridOutcome::Computed:
        return ShortPathWords(bearing, distance, "kilometers") + (longPath.empty() ? "" : "; " + std::string(longPath));
    case GridOutcome::FirstLocatorTooLong:
        return "1st Grid too long, no new bearing and distance";
    case GridOutcome::SecondLocatorTooLong:
        return "2nd Grid too long, no new bearing and distance";
    }
    return {};
}

}  // namespace

std::string ShortPathWords(std::string_view bearing, std::string_view distance, std::string_view unitWords)
{
    return "Bearing " + std::string(bearing) + " degrees, distance " + std::string(distance) + " " +
           std::string(unitWords);
}

std::string LongPathWords(std::string_view bearing, std::string_view distance, std::string_view unitWords)
{
    return "long path " + std::string(bearing) + " degrees, " + std::string(distance) + " " + std::string(unitWords);
}

std::string LongPathLine(std::string_view bearing, std::string_view distance)
{
    return "Long path " + std::string(bearing) + "\xC2\xB0, " + std::string(distance) + " km";
}

SpokenResults ResultSpeech::After(std::optional<GridOutcome> outcome, std::string_view firstLocator,
                                  std::string_view secondLocator, std::string_view bearing, std::string_view distance,
                                  std::string_view longPath)
{
    SpokenResults spoken{Announcement(outcome, bearing, distance, longPath), {}};
    if (outcome == GridOutcome::Computed) {
        resultsPair_ = std::string(firstLocator) + " to " + std::string(secondLocator);
        spoken.description = "for " + resultsPair_;
    } else if (!resultsPair_.empty()) {
        spoken.description = "earlier result, for " + resultsPair_ + "; the last Calculate gave none";
    } else {
        spoken.description = "no result; the last Calculate gave none";
    }
    return spoken;
}

}  // namespace grid
