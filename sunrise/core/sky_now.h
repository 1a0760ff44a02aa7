#pragma once
// What the sky is doing at both stations at one moment of a run, and what comes next: each
// station in daylight, in civil twilight (its dawn or dusk) or in the night; what the two
// share (both dark, both in daylight, the sun at one only) and until when; the grey-line
// window they are in or the next one; and the next change at either station. All from the
// run's own rows and twilight, as the table, the words and the picture tell them: each
// day's row holds the hours of its UTC date, and the moment's minute is read in its row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common_hours.h"
#include "sun_table.h"
#include "twilight.h"

namespace sunrise {

enum class StationSky { Daylight, Twilight, Night };

// A moment as minutes since 1970-01-01 00:00 UTC.
using UtcMinute = std::int64_t;

struct StationChange {
    bool atA = true;  // which station: A, or B
    StationSky to = StationSky::Daylight;
    UtcMinute at = 0;
};

struct GreyLineSpan {
    Twilight atA = Twilight::Dawn;
    Twilight atB = Twilight::Dawn;
    UtcMinute start = 0;
    std::optional<UtcMinute> end;  // none: it lasts past the table's last day
};

struct SkyNow {
    UtcMinute at = 0;
    std::size_t row = 0;  // the row of the moment's date
    int minute = 0;       // of its day, 0..1439
    StationSky atA = StationSky::Night;
    StationSky atB = StationSky::Night;
    Sky shared = Sky::BothDark;
    std::optional<UtcMinute> sharedUntil;    // none: to the table's end
    std::optional<GreyLineSpan> greyLine;    // the window the moment is in
    std::optional<GreyLineSpan> nextGreyLine;  // the next one to begin
    std::optional<StationChange> nextChange;
};

// The sky at `seconds` (since 1970 UTC); none when the run has no row of that date.
std::optional<SkyNow> SkyAt(const SunTableInput& input, const std::vector<SunRow>& rows,
                            const std::vector<RowTwilight>& twilight, std::int64_t seconds);

// "Now 2214 UTC: both stations dark until 0658 UTC (8 h 44 min); next grey line, station A's
// dawn with station B's dusk, at 0640 UTC (8 h 26 min)."
std::string NowLine(const SkyNow& now);

// "daylight", "twilight", "night"; "both-dark", "both-daylight", "daylight-at-a-only",
// "daylight-at-b-only"; "a-dawn-b-dusk" and the like.
const char* StationSkyName(StationSky sky);
const char* SharedSkyName(Sky sky);
std::string GreyLineKindName(Twilight atA, Twilight atB);

// "2027-01-02T22:14Z"
std::string UtcMinuteText(UtcMinute minute);

}  // namespace sunrise
