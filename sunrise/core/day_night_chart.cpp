#include "day_night_chart.h"

#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/layout/xml_text.h"
#include "row_speech.h"

namespace sunrise {

namespace {

// The space the chart is laid out in.
constexpr double kLeft = 64;          // the dates' column
constexpr double kHourWidth = 20;     // 24 hours across: 480 units
constexpr double kTop = 28;           // the hours' line
constexpr double kRowHeight = 18;     // one day
constexpr double kBarHeight = 6;      // each station's daylight
constexpr double kTwilightHeight = 2; // and its twilight, in the middle of where the bar goes
constexpr double kRight = 12;
constexpr double kLegendHeight = 60;
constexpr double kFontSize = 10;

// Minute 90 lands at 64 + 20 * 90 / 60 = 94 and minute 1440 at 544, the right edge of the plot.
// One minute is a third of a unit, so positions must stay in floating point.
double XOf(int minute)
{
    return kLeft + kHourWidth * minute / 60.0;
}

// An arc of the clock as the stretches of the row it covers: itself, or the part up to 2400
// and the part from 0000 where it runs across midnight UTC.
std::vector<std::pair<int, int>> OnTheDay(const ClockArc& arc)
{
    const int end = arc.start + arc.length;
    if (end <= MinutesPerDay)
        return {{arc.start, end}};
    return {{arc.start, MinutesPerDay}, {0, end - MinutesPerDay}};
}

// The daylight of one station through the day, as stretches of the sky's kinds.
bool DaylightAt(Sky sky, ChartInk station)
{
    // Meant for the two daylight inks only: any ink but DaylightA is answered for station B.
    if (station == ChartInk::DaylightA)
        return sky == Sky::BothDaylight || sky == Sky::OnlyADaylight;
    return sky == Sky::BothDaylight || sky == Sky::OnlyBDaylight;
}

// "Feb 15" from the spoken "February 15"; a date outside the calendar as its cell shows it.
std::string ShortDate(const SunRow& row)
{
    if (row.month < 1 || row.month > 12)
        return row.cells[2];
    const std::string date = SpokenDate(row.month, row.day);
    // Three letters, then everything from the space on: "May 3" gives "May" and " 3". SpokenDate
    // puts a space after each month name, so the search succeeds for months 1 to 12.
    return date.substr(0, 3) + date.substr(date.find(' '));
}

std::string Number(double value)
{
    // %g keeps six significant digits and drops trailing zeros: 64 is written "64", 40.33333 as
    // "40.3333".
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The ink's colour and class: fill="#e69f00" class="ink-daylight-a".
std::string InkAttributes(const char* property, ChartInk ink)
{
    const InkColour colour = ColourOf(ink);
    // A hash, six digits and the closing null fill the eight bytes exactly; each part is an
    // unsigned char and so never needs a third digit.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    // The colour is a presentation attribute, which a style rule on the class overrides.
    return std::string(property) + "=\"" + hex + "\" class=\"ink-" + InkName(ink) + "\"";
}

}  // namespace

InkColour ColourOf(ChartInk ink)
{
    switch (ink) {
    case ChartInk::Background: return {0xff, 0xff, 0xff};
    case ChartInk::DaylightA: return {0xe6, 0x9f, 0x00};
    case ChartInk::DaylightB: return {0x00, 0x72, 0xb2};
    case ChartInk::TwilightA: return ColourOf(ChartInk::DaylightA);
    case ChartInk::TwilightB: return ColourOf(ChartInk::DaylightB);
    case ChartInk::BothDark: return {0xbd, 0xbd, 0xbd};
    case ChartInk::GreyLine: return {0x00, 0x00, 0x00};
    case ChartInk::Grid: return {0x8c, 0x8c, 0x8c};
    case ChartInk::Text: return {0x00, 0x00, 0x00};
    case ChartInk::Now: return {0xd5, 0x5e, 0x00};  // Okabe and Ito's vermillion
    }
    return {0x00, 0x00, 0x00};
}

const char* InkName(ChartInk ink)
{
    switch (ink) {
    case ChartInk::Background: return "background";
    case ChartInk::DaylightA: return "daylight-a";
    case ChartInk::DaylightB: return "daylight-b";
    case ChartInk::TwilightA: return "twilight-a";
    case ChartInk::TwilightB: return "twilight-b";
    case ChartInk::BothDark: return "both-dark";
    case ChartInk::GreyLine: return "grey-line";
    case ChartInk::Grid: return "grid";
    case ChartInk::Text: return "text";
    case ChartInk::Now: return "now";
    }
    return "text";
}

double StrokeOf(ChartInk ink)
{
    switch (ink) {
    case ChartInk::GreyLine:
    case ChartInk::Now: return 2;
    default: return 0.5;
    }
}

void MarkNow(DayNightChart& chart, int minuteOfDay, std::size_t rowCount, const std::string& nowLine)
{
    const double x = XOf(minuteOfDay);
    chart.lines.push_back({x, kTop - 3, x, kTop + kRowHeight * static_cast<double>(rowCount), ChartInk::Now});
    chart.texts.push_back({x, kTop - 19, "now", TextAnchor::Middle});  // above the hours
    chart.description = nowLine + "\n" + chart.description;
}

DayNightChart MakeDayNightChart(const std::vector<SunRow>& rows, const std::vector<RowTwilight>& twilight,
                                std::optional<RunEnd> end)
{
    DayNightChart chart;
    chart.fontSize = kFontSize;
    chart.description = CommonHoursSummary(rows, twilight, end);
    const double plotWidth = 24 * kHourWidth;
    chart.width = kLeft + plotWidth + kRight;
    const double plotHeight = kRowHeight * static_cast<double>(rows.size());
    chart.height = kTop + plotHeight + kLegendHeight;
    chart.rects.push_back({0, 0, chart.width, chart.height, ChartInk::Background});
    if (rows.empty()) {
        chart.texts.push_back({kLeft, kTop, chart.description, TextAnchor::Start});
        return chart;
    }

    // Hour marks every hour, labelled every three.
    for (int hour = 0; hour <= 24; ++hour) {
        const double x = XOf(hour * 60);
        chart.lines.push_back({x, kTop - (hour % 3 == 0 ? 6 : 3), x, kTop + plotHeight, ChartInk::Grid});
        if (hour % 3 == 0) {
            char label[8];
            std::snprintf(label, sizeof label, "%02d", hour);
            chart.texts.push_back({x, kTop - 9, label, TextAnchor::Middle});
        }
    }
    chart.texts.push_back({kLeft - 12, kTop - 9, "UTC", TextAnchor::End});

    const std::vector<DayShare> days = ShareDays(rows, twilight);
    for (std::size_t d = 0; d < days.size(); ++d) {
        const double top = kTop + kRowHeight * static_cast<double>(d);
        const double middle = top + kRowHeight / 2;
        const double barTopA = middle - kBarHeight - 0.5;
        const double barTopB = middle + 0.5;
        for (const Stretch& stretch : days[d].stretches) {
            const double x = XOf(stretch.start);
            const double width = XOf(stretch.end) - x;
            if (stretch.sky == Sky::BothDark)
                chart.rects.push_back({x, top, width, kRowHeight, ChartInk::BothDark});
            if (DaylightAt(stretch.sky, ChartInk::DaylightA))
                chart.rects.push_back({x, barTopA, width, kBarHeight, ChartInk::DaylightA});
            if (DaylightAt(stretch.sky, ChartInk::DaylightB))
                chart.rects.push_back({x, barTopB, width, kBarHeight, ChartInk::DaylightB});
        }
        const double inBar = (kBarHeight - kTwilightHeight) / 2;
        for (const TwilightBand& band : days[d].twilightA)
            for (const auto& [from, to] : OnTheDay(band.when))
                chart.rects.push_back({XOf(from), barTopA + inBar, XOf(to) - XOf(from), kTwilightHeight, ChartInk::TwilightA});
        for (const TwilightBand& band : days[d].twilightB)
            for (const auto& [from, to] : OnTheDay(band.when))
                chart.rects.push_back({XOf(from), barTopB + inBar, XOf(to) - XOf(from), kTwilightHeight, ChartInk::TwilightB});
        for (const GreyLineWindow& window : days[d].greyLines)
            for (const auto& [from, to] : OnTheDay(window.when))
                for (const double y : {top + 1.5, top + kRowHeight - 1.5})
                    chart.lines.push_back({XOf(from), y, XOf(to), y, ChartInk::GreyLine});
        chart.lines.push_back({kLeft, top + kRowHeight, kLeft + plotWidth, top + kRowHeight, ChartInk::Grid});
        chart.texts.push_back({kLeft - 6, middle + kFontSize / 3, ShortDate(rows[d]), TextAnchor::End});
    }

    // The legend: a sample of each ink and its words.
    const double legendTop = kTop + plotHeight + 12;
    const struct {
        ChartInk ink;
        const char* words;
    } legend[] = {
        {ChartInk::DaylightA, "Station A daylight"},
        {ChartInk::DaylightB, "Station B daylight"},
        {ChartInk::TwilightA, "Station A civil twilight"},
        {ChartInk::TwilightB, "Station B civil twilight"},
        {ChartInk::BothDark, "Both dark"},
        {ChartInk::GreyLine, "Grey line (both in twilight)"},
    };
    for (std::size_t i = 0; i < std::size(legend); ++i) {
        const double x = kLeft + static_cast<double>(i % 2) * 220;
        const double y = legendTop + static_cast<double>(i / 2) * 16;
        switch (legend[i].ink) {
        case ChartInk::GreyLine:
            for (const double lineY : {y + 1.5, y + 10.5})
                chart.lines.push_back({x, lineY, x + 14, lineY, ChartInk::GreyLine});
            break;
        case ChartInk::BothDark: chart.rects.push_back({x, y + 1, 14, 10, legend[i].ink}); break;
        case ChartInk::TwilightA:
        case ChartInk::TwilightB: chart.rects.push_back({x, y + 5, 14, kTwilightHeight, legend[i].ink}); break;
        default: chart.rects.push_back({x, y + 3, 14, kBarHeight, legend[i].ink}); break;
        }
        chart.texts.push_back({x + 20, y + 9, legend[i].words, TextAnchor::Start});
    }
    return chart;
}

std::string DayNightChartSvg(const DayNightChart& chart)
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-labelledby=\"title description\" width=\"" +
           Number(chart.width) + "\" height=\"" + Number(chart.height) + "\" viewBox=\"0 0 " + Number(chart.width) +
           " " + Number(chart.height) + "\">\n";
    svg += "<title id=\"title\">" + layout::XmlEscaped(chart.title) + "</title>\n";
    svg += "<desc id=\"description\">" + layout::XmlEscaped(chart.description) + "</desc>\n";
    for (const ChartRect& r : chart.rects)
        svg += "<rect x=\"" + Number(r.x) + "\" y=\"" + Number(r.y) + "\" width=\"" + Number(r.width) + "\" height=\"" +
               Number(r.height) + "\" " + InkAttributes("fill", r.ink) + "/>\n";
    for (const ChartLine& l : chart.lines)
        svg += "<line x1=\"" + Number(l.x1) + "\" y1=\"" + Number(l.y1) + "\" x2=\"" + Number(l.x2) + "\" y2=\"" +
               Number(l.y2) + "\" " + InkAttributes("stroke", l.ink) + " stroke-width=\"" + Number(StrokeOf(l.ink)) +
               "\"/>\n";
    for (const ChartText& t : chart.texts)
        svg += std::string("<text x=\"") + Number(t.x) + "\" y=\"" + Number(t.y) + "\" font-family=\"sans-serif\" font-size=\"" +
               Number(chart.fontSize) + "\" " + InkAttributes("fill", ChartInk::Text) + " text-anchor=\"" +
               (t.anchor == TextAnchor::Start ? "start" : t.anchor == TextAnchor::Middle ? "middle" : "end") + "\">" +
               layout::XmlEscaped(t.text) + "</text>\n";
    return svg + "</svg>\n";
}

}  // namespace sunrise
