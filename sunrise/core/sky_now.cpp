#include "sky_now.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/utc_clock.h"
#include "row_dates.h"
#include "row_speech.h"

namespace sunrise {

namespace {

bool Covers(const ClockArc& arc, int minute)
{
    return ((minute - arc.start) % MinutesPerDay + MinutesPerDay) % MinutesPerDay < arc.length;
}

// One row's day laid on the timeline: its first minute and what it holds.
struct TimelineDay {
    UtcMinute start = 0;
    const DayShare* day = nullptr;
};

// What the sky is at one minute, read in its row as the row's picture shows it.
struct Moment {
    Sky shared = Sky::BothDark;
    StationSky atA = StationSky::Night;
    StationSky atB = StationSky::Night;
    const GreyLineWindow* window = nullptr;  // the grey-line window it is in
};

StationSky StationAt(bool up, const std::vector<TwilightBand>& bands, int minute)
{
    if (up)
        return StationSky::Daylight;
    for (const TwilightBand& band : bands)
        if (Covers(band.when, minute))
            return StationSky::Twilight;
    return StationSky::Night;
}

Moment MomentOf(const DayShare& day, int minute)
{
    Moment moment;
    for (const Stretch& stretch : day.stretches)
        if (minute >= stretch.start && minute < stretch.end)
            moment.shared = stretch.sky;
    const bool upAtA = moment.shared == Sky::BothDaylight || moment.shared == Sky::OnlyADaylight;
    const bool upAtB = moment.shared == Sky::BothDaylight || moment.shared == Sky::OnlyBDaylight;
    moment.atA = StationAt(upAtA, day.twilightA, minute);
    moment.atB = StationAt(upAtB, day.twilightB, minute);
    for (const GreyLineWindow& window : day.greyLines)
        if (Covers(window.when, minute)) {
            moment.window = &window;
            break;
        }
    return moment;
}

// The minutes of a day where what its row tells can change: where a stretch, a twilight band
// or a grey-line window begins or ends; the day's first minute among them. In order.
std::vector<int> ChangesOf(const DayShare& day)
{
    std::vector<int> minutes = {0};
    for (const Stretch& stretch : day.stretches)
        minutes.push_back(stretch.start);
    const auto arc = [&minutes](const ClockArc& when) {
        minutes.push_back(when.start);
        minutes.push_back((when.start + when.length) % MinutesPerDay);
    };
    for (const TwilightBand& band : day.twilightA)
        arc(band.when);
    for (const TwilightBand& band : day.twilightB)
        arc(band.when);
    for (const GreyLineWindow& window : day.greyLines)
        arc(window.when);
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    return minutes;
}

bool SameWindow(const GreyLineWindow* a, const GreyLineWindow* b)
{
    if (!a || !b)
        return a == b;
    return a->atA == b->atA && a->atB == b->atB;
}

// The run's days that follow each other without a gap, from the one holding `at`.
std::vector<TimelineDay> TimelineFrom(const std::vector<DayShare>& days,
                                      const std::vector<std::optional<std::int64_t>>& midnights, UtcMinute at)
{
    std::vector<TimelineDay> timeline;
    for (std::size_t d = 0; d < days.size(); ++d) {
        if (!midnights[d] || days[d].stretches.empty()) {
            if (!timeline.empty())
                break;
            continue;
        }
        const UtcMinute start = *midnights[d] / 60;
        if (timeline.empty()) {
            if (at >= start && at < start + MinutesPerDay)
                timeline.push_back({start, &days[d]});
            continue;
        }
        if (start != timeline.back().start + MinutesPerDay)
            break;
        timeline.push_back({start, &days[d]});
    }
    return timeline;
}

std::string Clock(UtcMinute minute)
{
    const UtcMinute ofDay = (minute % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", static_cast<int>(ofDay / 60), static_cast<int>(ofDay % 60));
    return text;
}

// "8 h 44 min", "13 min", "2 h".
std::string Duration(UtcMinute minutes)
{
    const UtcMinute hours = minutes / 60, rest = minutes % 60;
    if (hours == 0)
        return std::to_string(rest) + " min";
    std::string text = std::to_string(hours) + " h";
    if (rest)
        text.append(" ").append(std::to_string(rest)).append(" min");
    return text;
}

// "0658 UTC (8 h 44 min)", with the date too when it is a day or more away.
std::string When(UtcMinute from, UtcMinute at)
{
    std::string text = Clock(at) + " UTC";
    if (at - from >= MinutesPerDay) {
        const runtime::UtcDate date = runtime::UtcDateOf(at * 60);
        text.append(" on ").append(SpokenDate(date.month, date.day));
    }
    return text + " (" + Duration(at - from) + ")";
}

std::string SharedWords(Sky sky)
{
    switch (sky) {
    case Sky::BothDark: return "both stations dark";
    case Sky::BothDaylight: return "both stations in daylight";
    case Sky::OnlyADaylight: return "daylight at station A only";
    case Sky::OnlyBDaylight: return "daylight at station B only";
    }
    return "";
}

std::string KindWords(const GreyLineSpan& span)
{
    return std::string("station A's ") + TwilightName(span.atA) + " with station B's " + TwilightName(span.atB);
}

}  // namespace

std::optional<SkyNow> SkyAt(const SunTableInput& input, const std::vector<SunRow>& rows,
                            const std::vector<RowTwilight>& twilight, std::int64_t seconds)
{
    const UtcMinute at = (seconds >= 0 ? seconds : seconds - 59) / 60;
    const std::vector<DayShare> days = ShareDays(rows, twilight);
    const std::vector<std::optional<std::int64_t>> midnights = RowMidnights(input, rows);
    const std::vector<TimelineDay> timeline = TimelineFrom(days, midnights, at);
    if (timeline.empty())
        return std::nullopt;
    const auto spanOf = [](const GreyLineWindow& window, UtcMinute start) {
        return GreyLineSpan{window.atA, window.atB, start, std::nullopt};
    };

    SkyNow now;
    now.at = at;
    now.minute = static_cast<int>(at - timeline.front().start);
    now.row = static_cast<std::size_t>(timeline.front().day - days.data());
    const Moment first = MomentOf(*timeline.front().day, now.minute);
    now.shared = first.shared;
    now.atA = first.atA;
    now.atB = first.atB;
    if (first.window)
        now.greyLine = spanOf(*first.window, at);
    // Walk on through the minutes where something can change (at most the run's days) until
    // every change is found: between them each row's day stays as it is.
    const GreyLineWindow* previous = first.window;
    const auto done = [&now] {
        return now.sharedUntil && now.nextChange && (!now.greyLine || now.greyLine->end) && now.nextGreyLine &&
               now.nextGreyLine->end;
    };
    for (const TimelineDay& day : timeline) {
        for (const int ofDay : ChangesOf(*day.day)) {
            const UtcMinute minute = day.start + ofDay;
            if (minute <= at)
                continue;
            const Moment m = MomentOf(*day.day, ofDay);
            if (!now.sharedUntil && m.shared != now.shared)
                now.sharedUntil = minute;
            if (!now.nextChange && (m.atA != now.atA || m.atB != now.atB))
                now.nextChange = StationChange{m.atA != now.atA, m.atA != now.atA ? m.atA : m.atB, minute};
            if (now.greyLine && !now.greyLine->end && !SameWindow(m.window, first.window))
                now.greyLine->end = minute;
            if (m.window && (!previous || !SameWindow(m.window, previous)) && !now.nextGreyLine &&
                (!now.greyLine || now.greyLine->end))
                now.nextGreyLine = spanOf(*m.window, minute);
            if (now.nextGreyLine && !now.nextGreyLine->end && minute > now.nextGreyLine->start &&
                !SameWindow(m.window, previous))
                now.nextGreyLine->end = minute;
            previous = m.window;
            if (done())
                return now;
        }
    }
    return now;
}

std::string NowLine(const SkyNow& now)
{
    std::string line = "Now " + Clock(now.at) + " UTC: " + SharedWords(now.shared);
    line += now.sharedUntil ? " until " + When(now.at, *now.sharedUntil) : " to the end of the table";
    if (now.greyLine) {
        line += "; grey line now, " + KindWords(*now.greyLine) + ", " +
                (now.greyLine->end ? "until " + When(now.at, *now.greyLine->end) : "to the end of the table");
    } else if (now.nextGreyLine) {
        line += "; next grey line, " + KindWords(*now.nextGreyLine) + ", at " + When(now.at, now.nextGreyLine->start);
    } else {
        line += "; no grey line in the rest of the table";
    }
    return line + ".";
}

const char* StationSkyName(StationSky sky)
{
    switch (sky) {
    case StationSky::Daylight: return "daylight";
    case StationSky::Twilight: return "twilight";
    case StationSky::Night: return "night";
    }
    return "night";
}

const char* SharedSkyName(Sky sky)
{
    switch (sky) {
    case Sky::BothDark: return "both-dark";
    case Sky::BothDaylight: return "both-daylight";
    case Sky::OnlyADaylight: return "daylight-at-a-only";
    case Sky::OnlyBDaylight: return "daylight-at-b-only";
    }
    return "both-dark";
}

std::string GreyLineKindName(Twilight atA, Twilight atB)
{
    return std::string("a-") + TwilightName(atA) + "-b-" + TwilightName(atB);
}

std::string UtcMinuteText(UtcMinute minute)
{
    const runtime::UtcDate date = runtime::UtcDateOf(minute * 60);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%sZ", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day), (Clock(minute).substr(0, 2) + ":" + Clock(minute).substr(2)).c_str());
    return text;
}

}  // namespace sunrise
