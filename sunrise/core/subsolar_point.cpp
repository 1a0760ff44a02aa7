#include "subsolar_point.h"

#include <cmath>

#include "platform/runtime/utc_clock.h"
#include "solar_events.h"
#include "sun_table.h"

namespace sunrise {

SubsolarPoint SubsolarPointAt(std::int64_t utcSeconds)
{
    const runtime::UtcDate date = runtime::UtcDateOf(utcSeconds);
    const std::int32_t n = FirstDayNumber(date.month, date.day, LeapFlag(date.year));
    const DayFactors factors = ComputeDayFactors(n, date.month, date.day);
    const double hours = static_cast<double>(utcSeconds - *runtime::StartOfDate(date)) / 3600;
    // The sun is at the meridian whose solar noon is now: west longitude = (hours - 12 - eot) x 15.
    double east = -(hours - 12 - factors.equationOfTime) * 15;
    east = std::remainder(east, 360.0);
    if (east <= -180)
        east += 360;
    return {factors.declination, east};
}

}  // namespace sunrise
