#pragma once
// The picture of a run, described once as a few shapes and texts in a fixed space of units,
// for every kit to draw with its own means and for the command line to write as SVG: one
// row per day with the 24 hours UTC across, station A's and station B's daylight as two
// bars and each one's civil twilight as a thin bar in the same place, the hours both are
// dark shaded behind them, the grey-line windows bracketed above and below, hour marks above
// and a legend below. Each shape names what it stands for, not a colour: a kit
// takes the colours of its theme (its high-contrast one too).

#include <optional>
#include <string>
#include <vector>

#include "common_hours.h"

namespace sunrise {

enum class ChartInk {
    Background,
    DaylightA,  // station A's daylight
    DaylightB,  // station B's daylight
    TwilightA,  // station A's civil twilight: a thinner bar where its daylight's goes
    TwilightB,
    BothDark,   // the hours neither station has the sun
    GreyLine,   // both stations in civil twilight at once
    Grid,       // hour marks and row lines
    Text,
    Now,        // the time now, across every row, while the run holds today
};

// How wide a line of `ink` is drawn, in the chart's units.
double StrokeOf(ChartInk ink);

struct ChartRect {
    double x = 0, y = 0, width = 0, height = 0;
    ChartInk ink = ChartInk::Background;
};

struct ChartLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ChartInk ink = ChartInk::Grid;
};

enum class TextAnchor { Start, Middle, End };

// A text whose base line starts, is centred or ends at (x, y).
struct ChartText {
    double x = 0, y = 0;
    std::string text;
    TextAnchor anchor = TextAnchor::Start;
};

struct DayNightChart {
    double width = 0, height = 0;  // the units every shape is placed in
    double fontSize = 0;           // of every text, in the same units
    std::vector<ChartRect> rects;  // drawn first, in order
    std::vector<ChartLine> lines;  // then these
    std::vector<ChartText> texts;  // then these
    std::string title = "Day and night at both stations";  // and, once named, what of
    std::string description;       // the picture in words: the run's common hours
};

// The colour of an ink where the picture is drawn in colours of its own (the SVG; a kit's
// daylights): greys, and Okabe and Ito's orange and blue, which differ in grey and for
// colour-blind eyes.
struct InkColour {
    unsigned char red, green, blue;
};
InkColour ColourOf(ChartInk ink);

// The ink's name in a style sheet's class, "daylight-a" and the like.
const char* InkName(ChartInk ink);

// The picture of `rows` with their twilight (one per row, or none); with no rows, only the
// words of why there are none.
DayNightChart MakeDayNightChart(const std::vector<SunRow>& rows, const std::vector<RowTwilight>& twilight,
                                std::optional<RunEnd> end);

// The time now marked on the chart, across every row, and its line first in the words.
void MarkNow(DayNightChart& chart, int minuteOfDay, std::size_t rowCount, const std::string& nowLine);

// The chart as a standalone SVG document: its title and description are the words; each
// shape has its ink's colour and, for a style sheet that follows a high-contrast theme, its
// ink's name as its class ("ink-daylight-a").
std::string DayNightChartSvg(const DayNightChart& chart);

}  // namespace sunrise
