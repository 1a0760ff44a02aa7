// The picture of a run as shapes: a known day against its stored description, one row per
// table row, and the SVG that the command line writes.

#include "sunrise/core/day_night_chart.h"

#include <gtest/gtest.h>
#include <sstream>

#include "tests/support/stations.h"

namespace {

using namespace sunrise;

// The shapes of the plot (not the hour marks, row lines or legend), one per line.
std::string PlotShapes(const DayNightChart& chart)
{
    std::ostringstream out;
    for (const ChartRect& r : chart.rects)
        if (r.ink != ChartInk::Background && r.y < chart.height - 44)
            out << InkName(r.ink) << " " << r.x << " " << r.y << " " << r.width << " " << r.height << "\n";
    for (const ChartLine& l : chart.lines)
        if (l.ink == ChartInk::GreyLine && l.y1 < chart.height - 44)
            out << InkName(l.ink) << " " << l.x1 << " " << l.y1 << " " << l.y2 << "\n";
    return out.str();
}

TEST(DayNightChart, AKnownDayIsDrawnAsStored)
{
    // A up from 0600 to 1800; B up from 1730 to 0530: both dark from 0530 to 0600, both in
    // daylight from 1730 to 1800; A's sunrise and B's sunset half an hour apart, and A's
    // sunset and B's sunrise.
    const std::vector<SunRow> rows = {MakeSunRow({{600, 1800}, {1730, 530}}, 3, 21, 80, '.')};
    const DayNightChart chart = MakeDayNightChart(rows, RunEnd::AllRows);
    // x = 64 + 20 units an hour; the day's row from y 28 to 46, A's bar above its middle, B's below.
    EXPECT_EQ(PlotShapes(chart),
              "daylight-b 64 37.5 110 6\n"   // 0000 to 0530
              "both-dark 174 28 10 18\n"      // 0530 to 0600
              "daylight-a 184 30.5 230 6\n"   // 0600 to 1730
              "daylight-a 414 30.5 10 6\n"    // 1730 to 1800, with B
              "daylight-b 414 37.5 10 6\n"
              "daylight-b 424 37.5 120 6\n"   // 1800 to 2400
              "grey-line 184 29 45\n"         // A's sunrise
              "grey-line 174 29 45\n"         // B's sunset
              "grey-line 424 29 45\n"         // A's sunset
              "grey-line 414 29 45\n");       // B's sunrise
    EXPECT_EQ(chart.description, CommonHoursSummary(rows, RunEnd::AllRows));
    EXPECT_EQ(chart.width, 64 + 480 + 12);
}

TEST(DayNightChart, OneRowPerTableRowWithItsDate)
{
    const std::vector<SunRow> rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    const DayNightChart chart = MakeDayNightChart(rows, RunEnd::AllRows);
    std::vector<std::string> dates;
    for (const ChartText& t : chart.texts)
        if (t.anchor == TextAnchor::End && t.text != "UTC")
            dates.push_back(t.text);
    ASSERT_EQ(dates.size(), rows.size());
    EXPECT_EQ(dates.front(), "Feb 15");
    EXPECT_EQ(dates.back(), "Mar 18");
    // Every day has both stations' daylight and the shaded hours, inside the plot.
    for (const ChartRect& r : chart.rects) {
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, chart.width + 1e-9);
        EXPECT_LE(r.y + r.height, chart.height + 1e-9);
    }
}

TEST(DayNightChart, NoRowsIsOnlyTheWords)
{
    const DayNightChart chart = MakeDayNightChart({}, RunEnd::SunStaysUpOrDown);
    ASSERT_EQ(chart.texts.size(), 1u);
    EXPECT_EQ(chart.texts.front().text, chart.description);
    EXPECT_EQ(chart.rects.size(), 1u);  // the background
}

TEST(DayNightChartSvg, HoldsTheWordsAndEveryShapeEscaped)
{
    const std::vector<SunRow> rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    const DayNightChart chart = MakeDayNightChart(rows, RunEnd::AllRows);
    const std::string svg = DayNightChartSvg(chart);
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<rect "), chart.rects.size());
    EXPECT_EQ(count("<line "), chart.lines.size());
    EXPECT_EQ(count("<text "), chart.texts.size());
    EXPECT_NE(svg.find("<desc id=\"description\">" + chart.description + "</desc>"), std::string::npos);
    EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);
    // Each shape names its ink for a style sheet, beside its colour.
    EXPECT_EQ(count("fill=\"#e69f00\" class=\"ink-daylight-a\""), count("ink-daylight-a"));
    EXPECT_GT(count("ink-daylight-a"), 32u);

    DayNightChart marked;
    marked.texts.push_back({0, 0, "a<b & \"c\">", TextAnchor::Start});
    EXPECT_NE(DayNightChartSvg(marked).find(">a&lt;b &amp; &quot;c&quot;&gt;</text>"), std::string::npos);
}

}  // namespace
