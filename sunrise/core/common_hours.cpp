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

// The minutes from `from` on to `to` round the clock: 0..1439.
int MinutesOnTo(int from, int to)
{
    return ((to - from) % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
}

// A station's dawn and dusk bands, each from the twilight's minute (taken to the minute as
// the table's times are) to the sunrise, and from the sunset to the twilight's minute.
std::vector<TwilightBand> BandsOf(const Daylight& daylight, const std::optional<CivilTwilight>& twilight)
{
    if (!twilight || twilight->kind == TwilightKind::NoTwilight)
        return {};
    const auto dawn = MinuteOfDay(PackHHMM(twilight->dawn));
    const auto dusk = MinuteOfDay(PackHHMM(twilight->dusk));
    if (!dawn || !dusk)
        return {};
    std::vector<TwilightBand> bands;
    if (const int length = MinutesOnTo(*dawn, daylight.rise); length > 0)
        bands.push_back({Twilight::Dawn, {*dawn, length}});
    if (const int length = MinutesOnTo(daylight.set, *dusk); length > 0)
        bands.push_back({Twilight::Dusk, {daylight.set, length}});
    return bands;
}

// Where two arcs of the clock overlap: none, one arc, or two where together they go round
// more than once.
std::vector<ClockArc> Overlaps(const ClockArc& a, const ClockArc& b)
{
    std::vector<ClockArc> overlaps;
    // With a's start as minute 0: b as it falls and one turn earlier.
    const int bStart = MinutesOnTo(a.start, b.start);
    for (const int from : {bStart, bStart - MinutesPerDay}) {
        const int start = std::max(0, from);
        const int end = std::min(a.length, from + b.length);
        if (start < end)
            overlaps.push_back({(a.start + start) % MinutesPerDay, end - start});
    }
    return overlaps;
}

std::vector<GreyLineWindow> WindowsOf(const std::vector<TwilightBand>& atA, const std::vector<TwilightBand>& atB)
{
    std::vector<GreyLineWindow> windows;
    for (const TwilightBand& a : atA)
        for (const TwilightBand& b : atB)
            for (const ClockArc& when : Overlaps(a.when, b.when))
                windows.push_back({a.kind, b.kind, when});
    return windows;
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

std::string ArcText(const ClockArc& arc)
{
    if (arc.length >= MinutesPerDay)
        return "all day";
    const int end = arc.start + arc.length;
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
    std::size_t first = 0;
    std::size_t last = 0;
    std::vector<ClockArc> arcs;
    bool onClock = true;
};

// `next`'s arcs taken into `fold`'s, when they are as many and each starts and ends within
// FoldMinutes of the fold's first day and something of each is left on every day.
bool FoldIn(Fold& fold, const std::vector<ClockArc>& firstDay, const std::vector<ClockArc>& next)
{
    if (next.size() != firstDay.size())
        return false;
    std::vector<ClockArc> joined = fold.arcs;
    for (std::size_t i = 0; i < next.size(); ++i) {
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
        const int joinedEnd = std::min(ClockOffset(firstDay[i].start, joined[i].start) + joined[i].length,
                                       firstDay[i].length + endOffset);
        if (joinedEnd <= joinedStart)
            return false;
        joined[i] = {((firstDay[i].start + joinedStart) % MinutesPerDay + MinutesPerDay) % MinutesPerDay,
                     joinedEnd - joinedStart};
    }
    fold.arcs = std::move(joined);
    return true;
}

// The days' arcs told fold by fold: "from 0659 to 1312 UTC on February 15 to 20; never on
// March 1 to 3". Days without an arc are told as never, or left out where `leaveOutNone`
// (and then also the days whose times are not on the clock). "UTC" once, after the first
// times, unless `saidUtc` says it has been said.
std::string FoldedText(const std::vector<DayShare>& days, const std::vector<std::vector<ClockArc>>& arcs,
                       bool leaveOutNone, bool& saidUtc)
{
    std::vector<Fold> folds;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const bool onClock = !days[i].stretches.empty();
        if (leaveOutNone && (!onClock || arcs[i].empty()))
            continue;
        if (!folds.empty() && folds.back().last + 1 == i && folds.back().onClock == onClock &&
            (!onClock || FoldIn(folds.back(), arcs[folds.back().first], arcs[i]))) {
            folds.back().last = i;
            continue;
        }
        folds.push_back({i, i, arcs[i], onClock});
    }
    std::string text;
    for (std::size_t f = 0; f < folds.size(); ++f) {
        const Fold& fold = folds[f];
        if (f > 0)
            text += "; ";
        const std::string dates = DatesText(days[fold.first], days[fold.last]);
        if (!fold.onClock) {
            text += "times not on the clock on " + dates;
            continue;
        }
        if (fold.arcs.empty()) {
            text += "never on " + dates;
            continue;
        }
        for (std::size_t a = 0; a < fold.arcs.size(); ++a)
            text += (a > 0 ? " and " : "") + ArcText(fold.arcs[a]);
        if (!saidUtc && fold.arcs.front().length < MinutesPerDay) {
            text += " UTC";
            saidUtc = true;
        }
        text += " on " + dates;
    }
    return text;
}

// "Both stations dark: from 0659 to 1312 UTC on February 15 to 20; never on March 1 to 3."
std::string SkySentence(const std::vector<DayShare>& days, Sky sky, const std::string& subject,
                        const std::string& never)
{
    std::vector<std::vector<ClockArc>> arcs;
    bool any = false;
    for (const DayShare& day : days) {
        arcs.push_back(SkyArcs(day, sky));
        any = any || !arcs.back().empty();
    }
    if (!any)
        return never;
    bool saidUtc = false;
    return subject + ": " + FoldedText(days, arcs, false, saidUtc) + ".";
}

// "Grey line, both stations in civil twilight: station A's dusk with station B's dawn from
// 0640 to 0712 UTC on February 15 to 20; station A's dawn with station B's dawn ...", the
// kinds in the order A's dawn with B's dawn, with B's dusk, A's dusk with B's dawn, with
// B's dusk.
std::string GreyLineSentence(const std::vector<DayShare>& days)
{
    std::string sentence;
    bool saidUtc = false;
    for (const Twilight atA : {Twilight::Dawn, Twilight::Dusk}) {
        for (const Twilight atB : {Twilight::Dawn, Twilight::Dusk}) {
            std::vector<std::vector<ClockArc>> arcs;
            bool any = false;
            for (const DayShare& day : days) {
                arcs.emplace_back();
                for (const GreyLineWindow& window : day.greyLines)
                    if (window.atA == atA && window.atB == atB)
                        arcs.back().push_back(window.when);
                any = any || !arcs.back().empty();
            }
            if (!any)
                continue;
            sentence += sentence.empty() ? "Grey line, both stations in civil twilight: " : "; ";
            sentence += std::string("station A's ") + TwilightName(atA) + " with station B's " + TwilightName(atB) + " " +
                        FoldedText(days, arcs, true, saidUtc);
        }
    }
    if (sentence.empty())
        return "The two stations are never in civil twilight at the same time.";
    return sentence + ".";
}

// "Station A has no darkness (twilight all night) on June 10 to 30." for each station that
// has such nights; nothing where neither has.
std::string NoDarknessSentence(const std::vector<DayShare>& days)
{
    std::string sentence;
    for (const bool atA : {true, false}) {
        std::vector<std::string> ranges;
        for (std::size_t i = 0; i < days.size();) {
            const auto white = [&](std::size_t d) { return atA ? days[d].noDarknessAtA : days[d].noDarknessAtB; };
            if (!white(i)) {
                ++i;
                continue;
            }
            std::size_t last = i;
            while (last + 1 < days.size() && white(last + 1))
                ++last;
            ranges.push_back(DatesText(days[i], days[last]));
            i = last + 1;
        }
        if (ranges.empty())
            continue;
        sentence += std::string(sentence.empty() ? "" : " ") + (atA ? "Station A" : "Station B") +
                    " has no darkness (twilight all night) on ";
        for (std::size_t r = 0; r < ranges.size(); ++r)
            sentence += (r > 0 ? ", " : "") + ranges[r];
        sentence += ".";
    }
    return sentence;
}

}  // namespace

const char* TwilightName(Twilight kind)
{
    return kind == Twilight::Dawn ? "dawn" : "dusk";
}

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

std::vector<ClockArc> SkyArcs(const DayShare& day, Sky sky)
{
    std::vector<ClockArc> arcs;
    for (const Stretch& stretch : day.stretches)
        if (stretch.sky == sky)
            arcs.push_back({stretch.start, stretch.end - stretch.start});
    if (arcs.size() >= 2 && arcs.front().start == 0 && arcs.back().start + arcs.back().length == MinutesPerDay) {
        arcs.back().length += arcs.front().length;
        arcs.erase(arcs.begin());
    }
    return arcs;
}

std::vector<DayShare> ShareDays(const std::vector<SunRow>& rows, const std::vector<RowTwilight>& twilight)
{
    const bool withTwilight = twilight.size() == rows.size();
    std::vector<DayShare> days;
    days.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SunRow& row = rows[r];
        DayShare share{row.month, row.day, {}, {}, {}, {}, false, false};
        const auto aRise = MinuteOfDay(row.events.stationA.sunrise);
        const auto aSet = MinuteOfDay(row.events.stationA.sunset);
        const auto bRise = MinuteOfDay(row.events.stationB.sunrise);
        const auto bSet = MinuteOfDay(row.events.stationB.sunset);
        if (aRise && aSet && bRise && bSet) {
            const Daylight a{*aRise, *aSet};
            const Daylight b{*bRise, *bSet};
            share.stretches = StretchesOf(a, b);
            if (withTwilight) {
                share.twilightA = BandsOf(a, twilight[r].stationA);
                share.twilightB = BandsOf(b, twilight[r].stationB);
                share.greyLines = WindowsOf(share.twilightA, share.twilightB);
            }
        }
        if (withTwilight) {
            const auto white = [](const std::optional<CivilTwilight>& t) {
                return t && t->kind == TwilightKind::NoDarkness;
            };
            share.noDarknessAtA = white(twilight[r].stationA);
            share.noDarknessAtB = white(twilight[r].stationB);
        }
        days.push_back(std::move(share));
    }
    return days;
}

std::string CommonHoursSummary(const std::vector<SunRow>& rows, const std::vector<RowTwilight>& twilight,
                               std::optional<RunEnd> end)
{
    if (rows.empty()) {
        if (end == RunEnd::SunStaysUpOrDown)
            return "The sun neither rises nor sets at one of the stations on the first day: there is nothing to compare.";
        if (!end)
            return "The calculation failed on the first day: there is nothing to compare.";
        return "No rows: there is nothing to compare.";
    }
    const std::vector<DayShare> days = ShareDays(rows, twilight);
    std::string summary = SkySentence(days, Sky::BothDark, "Both stations dark",
                                      "The two stations are never dark at the same time.");
    summary.append(" ").append(SkySentence(days, Sky::BothDaylight, "Both stations in daylight",
                                           "The two stations are never in daylight at the same time."));
    if (twilight.size() == rows.size()) {
        summary.append(" ").append(GreyLineSentence(days));
        if (const std::string white = NoDarknessSentence(days); !white.empty())
            summary += " " + white;
    }
    const std::string last = SpokenDate(rows.back().month, rows.back().day);
    if (end == RunEnd::SunStaysUpOrDown)
        summary += " The table stops after " + last + ": the next day the sun neither rises nor sets at one of the stations.";
    else if (!end)
        summary += " The table stops after " + last + ": the calculation failed on the next day.";
    return summary;
}

}  // namespace sunrise
