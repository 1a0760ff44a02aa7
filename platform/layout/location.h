#pragma once
// Where the device says it is, for an action that fills a window's fields from it: a
// position, or why there is none. The words of each failure are written once here, so every
// page says the same.

#include <string>

#include "application.h"

namespace layout {

// Numbered as a browser's geolocation errors are (1 to 3).
enum class LocationFailure {
    None = 0,
    Denied = 1,       // the user or the browser's settings did not allow it
    Unavailable = 2,  // the device could not tell
    TimedOut = 3,     // no answer in time
    Insecure = 4,     // the page is not a secure one (the browser asks only from https)
};

struct Located {
    LocationFailure failure = LocationFailure::None;
    double latitude = 0;   // degrees, north-positive
    double longitude = 0;  // degrees, east-positive, as devices give it
};

// What the error box says when there is no position; every one ends in a full stop.
inline std::string LocationFailureMessage(LocationFailure failure)
{
    const std::string unchanged = "; no field was changed.";
    switch (failure) {
    case LocationFailure::Denied:
        return "Your location was not given: the browser was not allowed to tell it" + unchanged;
    case LocationFailure::Unavailable:
        return "Your location is not known: the device could not tell it" + unchanged;
    case LocationFailure::TimedOut:
        return "Your location did not come in time" + unchanged;
    case LocationFailure::Insecure:
        return "Your location can be asked for only on a secure (https) page" + unchanged;
    case LocationFailure::None:
        break;
    }
    return {};
}

// Shows why there is no position in the error box, and says whether there was none.
inline bool ShownAsFailed(const Located& at)
{
    if (at.failure == LocationFailure::None)
        return false;
    Application::Instance().ShowError(LocationFailureMessage(at.failure));
    return true;
}

}  // namespace layout
