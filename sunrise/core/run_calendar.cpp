#include "run_calendar.h"

#include <algorithm>
#include <cstdio>

#include "chart_subject.h"
#include "common_hours.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/utc_clock.h"
#include "row_dates.h"
#include "row_speech.h"

namespace sunrise {

namespace {

// 20020215T065800Z
std::string UtcStamp(std::int64_t seconds)
{
    const runtime::UtcDate date = runtime::UtcDateOf(seconds);
    const std::int64_t ofDay = seconds - *runtime::StartOfDate(date);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day), static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
    return text;
}

// A minute of the day as HHMM: "0658"; the day's end "2400", and past it round the clock.
std::string HHMM(int minute)
{
    if (minute == MinutesPerDay)
        return "2400";
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", minute / 60 % 24, minute % 60);
    return text;
}

// A TEXT value: backslash, semicolon, comma and line break escaped.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

// A content line, folded so that no line is longer than 75 octets, never inside a UTF-8
// character, and ended with CRLF.
std::string Line(const std::string& line)
{
    std::string out;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        length = std::min(length, line.size() - i);
        if (width + length > 75) {
            out += "\r\n ";
            width = 1;
        }
        out.append(line, i, length);
        width += length;
        i += length;
    }
    return out + "\r\n";
}

// FNV-1a, 64 bits: the same pair of stations always gives the same key.
std::string PairKey(const SunTableInput& input)
{
    const std::string pair = runtime::GeneralNumberText(input.stationA.latitude, '.') + "," +
                             runtime::GeneralNumberText(input.stationA.longitude, '.') + ";" +
                             runtime::GeneralNumberText(input.stationB.latitude, '.') + "," +
                             runtime::GeneralNumberText(input.stationB.longitude, '.');
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char c : pair) {
        hash ^= c;
        hash *= 0x100000001b3u;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct Opening {
    std::string kind;     // in the UID: "both-dark", "grey-line-a-dusk-b-dawn"
    std::string summary;  // "Both dark at EM13NA and JO01UB"
    std::string words;    // "Both stations dark", "Station A's dusk with station B's dawn"
    ClockArc when;
};

std::vector<Opening> OpeningsOf(const DayShare& day, const std::string& nameA, const std::string& nameB)
{
    std::vector<Opening> openings;
    for (const ClockArc& arc : SkyArcs(day, Sky::BothDark))
        openings.push_back({"both-dark", "Both dark at " + nameA + " and " + nameB, "Both stations dark", arc});
    for (const GreyLineWindow& window : day.greyLines) {
        const std::string a = TwilightName(window.atA), b = TwilightName(window.atB);
        openings.push_back({"grey-line-a-" + a + "-b-" + b,
                            "Grey line at " + nameA + " (" + a + ") and " + nameB + " (" + b + ")",
                            "Station A's " + a + " with station B's " + b, window.when});
    }
    return openings;
}

}  // namespace

std::string RunCalendar(const CalendarRun& run)
{
    std::string file = Line("BEGIN:VCALENDAR") + Line("VERSION:2.0") + Line("PRODID:-//Tirvane//Almanor//EN") +
                       Line("CALSCALE:GREGORIAN") + Line("METHOD:PUBLISH");
    const std::string nameA = StationName(run.input.stationA, run.locators[0], '.');
    const std::string nameB = StationName(run.input.stationB, run.locators[1], '.');
    const std::string subject = RunSubject(run.input, {}, '.', run.locators);
    const std::string key = PairKey(run.input);
    const std::string stamp = UtcStamp(run.stamp);
    const std::vector<DayShare> days = ShareDays(run.rows, run.twilight);
    const std::vector<std::optional<std::int64_t>> midnights = RowMidnights(run.input, run.rows);
    for (std::size_t d = 0; d < days.size(); ++d) {
        const auto& midnight = midnights[d];
        if (!midnight)
            continue;
        const std::int32_t year = runtime::UtcDateOf(*midnight).year;
        const std::string date = UtcStamp(*midnight).substr(0, 8);
        std::vector<std::pair<std::string, int>> counted;  // each kind's events so far that day
        for (const Opening& opening : OpeningsOf(days[d], nameA, nameB)) {
            int n = 1;
            for (auto& [kind, count] : counted)
                if (kind == opening.kind)
                    n = ++count;
            if (n == 1)
                counted.emplace_back(opening.kind, 1);
            const std::int64_t start = *midnight + opening.when.start * std::int64_t{60};
            const std::int64_t end = start + opening.when.length * std::int64_t{60};
            const std::string times = opening.when.length >= MinutesPerDay
                                          ? "all day"
                                          : "from " + HHMM(opening.when.start) + " to " +
                                                HHMM(opening.when.start + opening.when.length) + " UTC";
            file += Line("BEGIN:VEVENT");
            file += Line("UID:" + date + "-" + opening.kind + "-" + std::to_string(n) + "-" + key + "@almanor.tirvane");
            file += Line("DTSTAMP:" + stamp);
            file += Line("DTSTART:" + UtcStamp(start));
            file += Line("DTEND:" + UtcStamp(end));
            file += Line("SUMMARY:" + Escaped(opening.summary));
            file += Line("DESCRIPTION:" + Escaped(opening.words + " " + times + " on " +
                                                  SpokenDate(days[d].month, days[d].day) + ", " +
                                                  runtime::IntegerText(year) + ". " + subject + "."));
            file += Line("TRANSP:TRANSPARENT");
            file += Line("BEGIN:VALARM");
            file += Line("ACTION:DISPLAY");
            file += Line("DESCRIPTION:" + Escaped(opening.summary));
            file += Line("TRIGGER:-PT" + std::to_string(CalendarReminderMinutes) + "M");
            file += Line("END:VALARM");
            file += Line("END:VEVENT");
        }
    }
    return file + Line("END:VCALENDAR");
}

}  // namespace sunrise
