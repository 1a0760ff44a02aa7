#pragma once
// Where the sun stands overhead at a moment, from the table's own model: the declination and
// equation of time of that UTC date's day factors, and the meridian where the table's solar
// noon (west longitude / 15 + 12 + equation of time, in hours UTC) falls at that hour. So a
// map's day and night come from the same sun as the table's sunrise and sunset.

#include <cstdint>

namespace sunrise {

struct SubsolarPoint {
    double latitude = 0;   // degrees, north-positive: the declination
    double longitude = 0;  // degrees, east-positive, -180 to 180
};

SubsolarPoint SubsolarPointAt(std::int64_t utcSeconds);

}  // namespace sunrise
