/*
 * Works out from the table's rows when two stations share daylight or darkness, and puts it into
 * English sentences. MinuteOfDay turns HHMM numbers into minutes of the day, ShareDays cuts each
 * day at those minutes into stretches of one sky and collects the grey line pairs, and
 * CommonHoursSummary words the result. On the way, stretches that meet at midnight are joined into
 * arcs, and days with nearly equal arcs are folded into one date range. A day without stretches
 * stands for times that could not be placed on the clock.
 */
#include "common_hours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "row_speech.h"

namespace sunrise {

namespace {

// A station's daylight on the clock: from sunrise up to sunset, round midnight UTC when the
// sunset is the earlier minute.
struct Daylight {
    int rise = 0;
    int set = 0;
    // The sunrise minute counts as day and the sunset minute as night. With rise 1300 and set 500
    // the sun is up at 1350 and at 100 but not at 500. Equal minutes mean no daylight at all.
    bool Up(int minute) const
    {
        if (rise < set)
            return minute >= rise && minute < set;
        if (rise > set)
            return minute >= rise || minute < set;
        return false;
    }
};

Sky SkyOf(bool upAtA, bool upAtB)
{
    if (upAtA && upAtB)
        return Sky::BothDaylight;
    if (upAtA)
        return Sky::OnlyADaylight;
    if (upAtB)
        return Sky::OnlyBDaylight;
    return Sky::BothDark;
}

// The distance between two minutes of the day round the clock: 0..720.
int ClockDistance(int a, int b)
{
    // For 11 and 1430 the plain difference is 1419, and the way across midnight is 21.
    const int d = std::abs(a - b) % MinutesPerDay;
    return std::min(d, MinutesPerDay - d);
}

// b - a round the clock, in -719..720.
int ClockOffset(int a, int b)
{
    // From 1430 to 10 the difference of -1420 becomes 20: later, across midnight. Exactly half a
    // day comes out as 720, not -720.
    int d = (b - a) % MinutesPerDay;
    if (d > MinutesPerDay / 2)
        d -= MinutesPerDay;
    if (d <= -MinutesPerDay / 2)
        d += MinutesPerDay;
    return d;
}

// Cuts the day at midnight and at the four events. The result covers 0 to 1440 in order without
// gaps, and neighbours differ in sky; only the first and last may be alike, which ArcsOf deals
// with. With A up from 400 to 1080 and B from 1300 round to 500, the skies are only B to 400, both
// to 500, only A to 1080, dark to 1300, then only B.
std::vector<Stretch> StretchesOf(const Daylight& a, const Daylight& b)
{
    std::array<int, 6> cuts = {0, MinutesPerDay, a.rise, a.set, b.rise, b.set};
    std::sort(cuts.begin(), cuts.end());
    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Events at the same minute, or at 0, would give an empty stretch.
        if (cuts[i] == cuts[i + 1])
            continue;
        // The sky changes only at a cut, so the first minute speaks for the whole piece.
        const Sky sky = SkyOf(a.Up(cuts[i]), b.Up(cuts[i]));
        if (!stretches.empty() && stretches.back().sky == sky)
            stretches.back().end = cuts[i + 1];
        else
            stretches.push_back({cuts[i], cuts[i + 1], sky});
    }
    return stretches;
}

// Compares both events at A with both at B, so a day can have several pairs. The distance is taken
// round the clock: 0011 and 2350 are 21 minutes apart.
std::vector<GreyLine> GreyLinesOf(const Daylight& a, const Daylight& b)
{
    std::vector<GreyLine> lines;
    for (const auto& [eventA, minuteA] : {std::pair{SunEvent::Sunrise, a.rise}, std::pair{SunEvent::Sunset, a.set}})
        for (const auto& [eventB, minuteB] : {std::pair{SunEvent::Sunrise, b.rise}, std::pair{SunEvent::Sunset, b.set}})
            if (ClockDistance(minuteA, minuteB) <= GreyLineMinutes)
                lines.push_back({eventA, minuteA, eventB, minuteB});
    return lines;
}

// A stretch of one sky round the clock: `length` minutes from `start`, across midnight UTC
// where it runs on past it.
struct Arc {
    int start = 0;
    int length = 0;
};

// The arcs of `sky` in a day: its stretches, the one that ends at 2400 joined to the one that
// begins at 0000.
std::vector<Arc> ArcsOf(const DayShare& day, Sky sky)
{
    std::vector<Arc> arcs;
    for (const Stretch& stretch : day.stretches)
        if (stretch.sky == sky)
            arcs.push_back({stretch.start, stretch.end - stretch.start});
    // The later arc keeps its start and takes on the early one's length: 0 to 300 and 1300 to 1440
    // become 1300 with length 440. One stretch over the whole day stays as it is.
    if (arcs.size() >= 2 && arcs.front().start == 0 && arcs.back().start + arcs.back().length == MinutesPerDay) {
        arcs.back().length += arcs.front().length;
        arcs.erase(arcs.begin());
    }
    return arcs;
}

// A minute of the day (0..1440) as HHMM: "0658", "2400".
std::string ClockText(int minute)
{
    const int hours = minute / 60;
    const int minutes = minute % 60;
    // Braces build the string from four characters; 418 gives 6 and 58, so "0658".
    return {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10),
            static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10)};
}

std::string ArcText(const Arc& arc)
{
    if (arc.length >= MinutesPerDay)
        return "all day";
    const int end = arc.start + arc.length;
    // An end at midnight reads 2400, and one past it wraps: start 1300 with length 440 ends at
    // 1740, which is 300, so "from 2140 to 0500".
    return "from " + ClockText(arc.start) + " to " + ClockText(end == MinutesPerDay ? end : end % MinutesPerDay);
}

std::string DatesText(const DayShare& first, const DayShare& last)
{
    const std::string from = SpokenDate(first.month, first.day);
    // Compares addresses, so both arguments must be elements of the same list; the same element
    // means a range of one day.
    if (&first == &last)
        return from;
    // Within one month the second date is the day alone, as in "February 15 to 20".
    if (first.month == last.month && first.month >= 1 && first.month <= 12)
        return from + " to " + std::to_string(last.day);
    return from + " to " + SpokenDate(last.month, last.day);
}

// Days in a row told as one: the hours of the sky on every one of them.
struct Fold {
    // `first` and `last` are indexes into the days, both included. `arcs` holds the hours common
    // to all of them, and `onClock` is false for a run of days without stretches.
    std::size_t first = 0;
    std::size_t last = 0;
    std::vector<Arc> arcs;
    bool onClock = true;
};

// `next`'s arcs taken into `fold`'s, when they are as many and each starts and ends within
// FoldMinutes of the fold's first day and something of each is left on every day.
bool FoldIn(Fold& fold, const std::vector<Arc>& firstDay, const std::vector<Arc>& next)
{
    // Two days without arcs pass this check and the loop, so they fold into one "never" range.
    if (next.size() != firstDay.size())
        return false;
    // Worked on as a copy, so a refusal halfway leaves the fold untouched.
    std::vector<Arc> joined = fold.arcs;
    for (std::size_t i = 0; i < next.size(); ++i) {
        // Measured against the fold's first day, not the day before, so small daily shifts cannot
        // add up to a large one.
        const int startOffset = ClockOffset(firstDay[i].start, next[i].start);
        const int endOffset = ClockOffset(firstDay[i].start + firstDay[i].length, next[i].start + next[i].length);
        if (std::abs(startOffset) > FoldMinutes || std::abs(endOffset) > FoldMinutes ||
            firstDay[i].length >= MinutesPerDay || next[i].length >= MinutesPerDay) {
            if (firstDay[i].length >= MinutesPerDay && next[i].length >= MinutesPerDay)
                continue;  // all day on both
            return false;
        }
        // The joined arc, as offsets from the first day's start.
        const int joinedStart = std::max(ClockOffset(firstDay[i].start, joined[i].start), startOffset);
        // The joined arc is the overlap. If the first day has 419 to 792 and the next 422 to 787,
        // the offsets are 3 and -5, so it runs from 3 to 368 after 419: 422 with length 365, told
        // as 0702 to 1307.
        const int joinedEnd = std::min(ClockOffset(firstDay[i].start, joined[i].start) + joined[i].length,
                                       firstDay[i].length + endOffset);
        // Nothing would be left that holds on every day, so the next day has to start a fold of
        // its own.
        if (joinedEnd <= joinedStart)
            return false;
        // The modulo brings a start that has crossed midnight back into 0..1439.
        joined[i] = {((firstDay[i].start + joinedStart) % MinutesPerDay + MinutesPerDay) % MinutesPerDay,
                     joinedEnd - joinedStart};
    }
    fold.arcs = std::move(joined);
    return true;
}

// "Both stations dark: from 0659 to 1312 UTC on February 15 to 20; never on March 1 to 3."
std::string SkySentence(const std::vector<DayShare>& days, Sky sky, const std::string& subject,
                        const std::string& never)
{
    std::vector<std::vector<Arc>> arcs;
    bool any = false;
    for (const DayShare& day : days) {
        arcs.push_back(ArcsOf(day, sky));
        any = any || !arcs.back().empty();
    }
    if (!any)
        return never;
    std::vector<Fold> folds;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // A day on the clock has at least one stretch, so an empty list marks times that could not
        // be placed.
        const bool onClock = !days[i].stretches.empty();
        // Days off the clock fold without a look at their arcs. FoldIn changes the last fold when
        // it succeeds, so it must come last in this condition.
        if (!folds.empty() && folds.back().onClock == onClock &&
            (!onClock || FoldIn(folds.back(), arcs[folds.back().first], arcs[i]))) {
            folds.back().last = i;
            continue;
        }
        folds.push_back({i, i, arcs[i], onClock});
    }
    std::string sentence = subject + ": ";
    bool saidUtc = false;
    for (std::size_t f = 0; f < folds.size(); ++f) {
        const Fold& fold = folds[f];
        if (f > 0)
            sentence += "; ";
        const std::string dates = DatesText(days[fold.first], days[fold.last]);
        if (!fold.onClock) {
            sentence += "times not on the clock on " + dates;
            continue;
        }
        if (fold.arcs.empty()) {
            sentence += "never on " + dates;
            continue;
        }
        for (std::size_t a = 0; a < fold.arcs.size(); ++a)
            sentence += (a > 0 ? " and " : "") + ArcText(fold.arcs[a]);
        // UTC is said once, after the first hours given as clock times; "all day" does not need
        // it.
        if (!saidUtc && fold.arcs.front().length < MinutesPerDay) {
            sentence += " UTC";
            saidUtc = true;
        }
        sentence += " on " + dates;
    }
    return sentence + ".";
}

std::string EventText(Side side, SunEvent event)
{
    return std::string(side == Side::A ? "station A's " : "station B's ") +
           (event == SunEvent::Sunrise ? "sunrise" : "sunset");
}

// "Grey line within 30 minutes: station A's sunset and station B's sunrise on February 15 to
// 22 (0011 and 2350 on February 15)."
std::string GreyLineSentence(const std::vector<DayShare>& days)
{
    std::string sentence;
    for (const SunEvent atA : {SunEvent::Sunrise, SunEvent::Sunset}) {
        for (const SunEvent atB : {SunEvent::Sunrise, SunEvent::Sunset}) {
            std::vector<std::string> ranges;
            // Walks the rows in runs: days in a row with this pair become one range, and a day
            // without it ends the range.
            for (std::size_t i = 0; i < days.size();) {
                const auto found = [&](std::size_t d) {
                    return std::find_if(days[d].greyLines.begin(), days[d].greyLines.end(), [&](const GreyLine& line) {
                        return line.atA == atA && line.atB == atB;
                    });
                };
                const auto line = found(i);
                if (line == days[i].greyLines.end()) {
                    ++i;
                    continue;
                }
                std::size_t last = i;
                while (last + 1 < days.size() && found(last + 1) != days[last + 1].greyLines.end())
                    ++last;
                // The minutes quoted are those of the run's first day, which is why its date is
                // given with them.
                ranges.push_back(DatesText(days[i], days[last]) + " (" + ClockText(line->minuteAtA) + " and " +
                                 ClockText(line->minuteAtB) + " on " + SpokenDate(days[i].month, days[i].day) + ")");
                i = last + 1;
            }
            if (ranges.empty())
                continue;
            // The heading opens the first pair found; later pairs follow after a semicolon.
            sentence += sentence.empty() ? "Grey line within " + std::to_string(GreyLineMinutes) + " minutes: " : "; ";
            sentence += EventText(Side::A, atA) + " and " + EventText(Side::B, atB) + " on ";
            for (std::size_t r = 0; r < ranges.size(); ++r)
                sentence += (r > 0 ? ", " : "") + ranges[r];
        }
    }
    if (sentence.empty())
        return "No sunrise or sunset at one station within " + std::to_string(GreyLineMinutes) +
               " minutes of one at the other.";
    return sentence + ".";
}

}  // namespace

// Reads an HHMM number as a minute in 0..1439, or as nothing when it is not finite. 658 gives 6 *
// 60 + 58 = 418, 2400 gives 0, and -30 wraps to 1410. Fractions of a minute are dropped.
std::optional<int> MinuteOfDay(double hhmm)
{
    if (!std::isfinite(hhmm))
        return std::nullopt;
    const double hours = std::trunc(hhmm / 100);
    const double minutes = std::fmod(hours * 60 + (hhmm - hours * 100), MinutesPerDay);
    const int minute = static_cast<int>(std::floor(minutes < 0 ? minutes + MinutesPerDay : minutes));
    // A tiny negative value plus 1440 can round to 1440 itself, which this brings back to 0.
    return minute % MinutesPerDay;
}

// Gives one entry per row, in the same order, so indexes match between the two lists.
std::vector<DayShare> ShareDays(const std::vector<SunRow>& rows)
{
    std::vector<DayShare> days;
    days.reserve(rows.size());
    for (const SunRow& row : rows) {
        DayShare share{row.month, row.day, {}, {}};
        const auto aRise = MinuteOfDay(row.events.stationA.sunrise);
        const auto aSet = MinuteOfDay(row.events.stationA.sunset);
        const auto bRise = MinuteOfDay(row.events.stationB.sunrise);
        const auto bSet = MinuteOfDay(row.events.stationB.sunset);
        // One missing time is enough to leave both lists empty, which the sentences read as a day
        // off the clock.
        if (aRise && aSet && bRise && bSet) {
            const Daylight a{*aRise, *aSet};
            const Daylight b{*bRise, *bSet};
            share.stretches = StretchesOf(a, b);
            share.greyLines = GreyLinesOf(a, b);
        }
        days.push_back(std::move(share));
    }
    return days;
}

// `end` tells why the run stopped, and an empty one means the calculation failed. Without rows the
// reason is the whole answer; otherwise the sentences on darkness, daylight and grey line come
// first, and a note follows only if the table was cut short.
std::string CommonHoursSummary(const std::vector<SunRow>& rows, std::optional<RunEnd> end)
{
    if (rows.empty()) {
        if (end == RunEnd::SunStaysUpOrDown)
            return "The sun neither rises nor sets at one of the stations on the first day: there is nothing to compare.";
        if (!end)
            return "The calculation failed on the first day: there is nothing to compare.";
        return "No rows: there is nothing to compare.";
    }
    const std::vector<DayShare> days = ShareDays(rows);
    std::string summary = SkySentence(days, Sky::BothDark, "Both stations dark",
                                      "The two stations are never dark at the same time.");
    summary += " " + SkySentence(days, Sky::BothDaylight, "Both stations in daylight",
                                 "The two stations are never in daylight at the same time.");
    summary += " " + GreyLineSentence(days);
    const std::string last = SpokenDate(rows.back().month, rows.back().day);
    if (end == RunEnd::SunStaysUpOrDown)
        summary += " The table stops after " + last + ": the next day the sun neither rises nor sets at one of the stations.";
    else if (!end)
        summary += " The table stops after " + last + ": the calculation failed on the next day.";
    return summary;
}

}  // namespace sunrise
