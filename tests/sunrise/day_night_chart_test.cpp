// The picture of a run as shapes: a known day against its stored description, one row per
// table row, and the SVG that the command line writes.

#include "sunrise/core/day_night_chart.h"

#include <gtest/gtest.h>
#include <sstream>

#include "tests/support/stations.h"
#include "sunrise/core/twilight.h"

namespace {

using namespace sunrise;

constexpr double kLegendHeight = 60;

// The shapes of the plot (not the hour marks, row lines or legend), one per line.
std::string PlotShapes(const DayNightChart& chart)
{
    std::ostringstream out;
    for (const ChartRect& r : chart.rects)
        if (r.ink != ChartInk::Background && r.y < chart.height - kLegendHeight)
            out << InkName(r.ink) << " " << r.x << " " << r.y << " " << r.width << " " << r.height << "\n";
    for (const ChartLine& l : chart.lines)
        if (l.ink == ChartInk::GreyLine && l.y1 < chart.height - kLegendHeight)
            out << InkName(l.ink) << " " << l.x1 << " to " << l.x2 << " at " << l.y1 << "\n";
    return out.str();
}

// Hours UTC for a twilight at HHMM, half a minute in.
double At(int hhmm)
{
    return hhmm / 100 + (hhmm % 100 + 0.5) / 60;
}

TEST(DayNightChart, AKnownDayIsDrawnAsStored)
{
    // A up from 0600 to 1800, in twilight from 0530 and until 1830; B up from 1730 to 0530,
    // in twilight from 1700 and until 0600: both dark from 0530 to 0600 and then both in
    // twilight, A's dawn with B's dusk; both in daylight from 1730 to 1800.
    const std::vector<SunRow> rows = {MakeSunRow({{600, 1800}, {1730, 530}}, 3, 21, 80, '.')};
    const std::vector<RowTwilight> twilight = {
        {CivilTwilight{TwilightKind::Times, At(530), At(1830)}, CivilTwilight{TwilightKind::Times, At(1700), At(600)}}};
    const DayNightChart chart = MakeDayNightChart(rows, twilight, RunEnd::AllRows);
    // x = 64 + 20 units an hour; the day's row from y 28 to 46, A's bar above its middle, B's
    // below, each one's twilight a thin bar in the middle of where its daylight goes.
    EXPECT_EQ(PlotShapes(chart),
              "daylight-b 64 37.5 110 6\n"   // 0000 to 0530
              "both-dark 174 28 10 18\n"      // 0530 to 0600
              "daylight-a 184 30.5 230 6\n"   // 0600 to 1730
              "daylight-a 414 30.5 10 6\n"    // 1730 to 1800, with B
              "daylight-b 414 37.5 10 6\n"
              "daylight-b 424 37.5 120 6\n"   // 1800 to 2400
              "twilight-a 174 32.5 10 2\n"    // A's dawn
              "twilight-a 424 32.5 10 2\n"    // A's dusk
              "twilight-b 404 39.5 10 2\n"    // B's dawn
              "twilight-b 174 39.5 10 2\n"    // B's dusk
              "grey-line 174 to 184 at 29.5\n"   // A's dawn with B's dusk, above the row's bars
              "grey-line 174 to 184 at 44.5\n");  // and below
    EXPECT_EQ(chart.description, CommonHoursSummary(rows, twilight, RunEnd::AllRows));
    EXPECT_EQ(chart.width, 64 + 480 + 12);
}

TEST(DayNightChart, ATwilightAcrossMidnightIsDrawnAtBothEndsOfTheRow)
{
    // A's dusk from 2330 to 0030, B's from 2350 to 0040: the window from 2350 to 0030.
    const std::vector<SunRow> rows = {MakeSunRow({{700, 2330}, {710, 2350}}, 6, 1, 152, '.')};
    const std::vector<RowTwilight> twilight = {
        {CivilTwilight{TwilightKind::Times, At(630), At(30)}, CivilTwilight{TwilightKind::Times, At(640), At(40)}}};
    const std::string shapes = PlotShapes(MakeDayNightChart(rows, twilight, RunEnd::AllRows));
    EXPECT_NE(shapes.find("twilight-a 534 32.5 10 2\ntwilight-a 64 32.5 10 2\n"), std::string::npos) << shapes;
    EXPECT_NE(shapes.find("grey-line 540.667 to 544 at 29.5\ngrey-line 540.667 to 544 at 44.5\n"
                          "grey-line 64 to 74 at 29.5\ngrey-line 64 to 74 at 44.5\n"),
              std::string::npos)
        << shapes;
}

TEST(DayNightChart, TheTimeNowCrossesEveryRowAndLeadsTheWords)
{
    const std::vector<SunRow> rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    DayNightChart chart = MakeDayNightChart(rows, {}, RunEnd::AllRows);
    const std::string words = chart.description;
    MarkNow(chart, 22 * 60 + 15, rows.size(), "Now 2215 UTC: both stations in daylight.");
    const ChartLine& now = chart.lines.back();
    EXPECT_EQ(now.ink, ChartInk::Now);
    EXPECT_DOUBLE_EQ(now.x1, 64 + 20 * 22.25);
    EXPECT_DOUBLE_EQ(now.x2, now.x1);
    EXPECT_LT(now.y1, 28);                      // from above the first row
    EXPECT_DOUBLE_EQ(now.y2, 28 + 18.0 * 32);  // to below the last
    EXPECT_EQ(chart.texts.back().text, "now");
    EXPECT_EQ(chart.description, "Now 2215 UTC: both stations in daylight.\n" + words);
    EXPECT_NE(DayNightChartSvg(chart).find("class=\"ink-now\" stroke-width=\"2\""), std::string::npos);
}

TEST(DayNightChart, OneRowPerTableRowWithItsDate)
{
    const std::vector<SunRow> rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    const DayNightChart chart = MakeDayNightChart(
        rows, RunTwilight(rows, testsupport::kDefaultStationA, testsupport::kDefaultStationB), RunEnd::AllRows);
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
    const DayNightChart chart = MakeDayNightChart({}, {}, RunEnd::SunStaysUpOrDown);
    ASSERT_EQ(chart.texts.size(), 1u);
    EXPECT_EQ(chart.texts.front().text, chart.description);
    EXPECT_EQ(chart.rects.size(), 1u);  // the background
}

TEST(DayNightChartSvg, HoldsTheWordsAndEveryShapeEscaped)
{
    const std::vector<SunRow> rows = testsupport::CoreSunRows(testsupport::kDefaultTableInput);
    const DayNightChart chart = MakeDayNightChart(
        rows, RunTwilight(rows, testsupport::kDefaultStationA, testsupport::kDefaultStationB), RunEnd::AllRows);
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
    EXPECT_EQ(count("fill=\"#e69f00\" class=\"ink-twilight-a\""), count("ink-twilight-a"));
    EXPECT_GE(count("ink-twilight-b"), 64u);  // dawn and dusk at B every day

    DayNightChart marked;
    marked.texts.push_back({0, 0, "a<b & \"c\">", TextAnchor::Start});
    EXPECT_NE(DayNightChartSvg(marked).find(">a&lt;b &amp; &quot;c&quot;&gt;</text>"), std::string::npos);
}

}  // namespace
