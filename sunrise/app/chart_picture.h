#pragma once
// The day-and-night chart as a picture for a kit's picture window: each ink the part it
// plays (the two daylights and twilights, the dark hours, the time now), with the chart's
// own colours where a kit keeps them.

#include "platform/layout/picture.h"
#include "sunrise/core/day_night_chart.h"

namespace almanor {

inline layout::Paint PaintOf(sunrise::ChartInk ink)
{
    using sunrise::ChartInk;
    const layout::Rgb own = layout::RgbOf(sunrise::ColourOf(ink));
    switch (ink) {
    case ChartInk::Background: return {layout::Role::Base, own};
    case ChartInk::DaylightA:
    case ChartInk::TwilightA: return {layout::Role::AccentA, own};
    case ChartInk::DaylightB:
    case ChartInk::TwilightB: return {layout::Role::AccentB, own};
    case ChartInk::BothDark: return {layout::Role::Shade, own};
    case ChartInk::Grid: return {layout::Role::Grid, own};
    case ChartInk::Now: return {layout::Role::Mark, own};
    case ChartInk::GreyLine:
    case ChartInk::Text: return {layout::Role::Text, own};
    }
    return {layout::Role::Text, own};
}

inline layout::Picture ChartPicture(const sunrise::DayNightChart& chart)
{
    layout::Picture picture{chart.width, chart.height, chart.fontSize, {}, chart.title, chart.description};
    picture.shapes.reserve(chart.rects.size() + chart.lines.size() + chart.texts.size());
    for (const sunrise::ChartRect& r : chart.rects)
        picture.shapes.push_back(layout::RectangleShape(r.x, r.y, r.width, r.height, PaintOf(r.ink)));
    for (const sunrise::ChartLine& l : chart.lines)
        picture.shapes.push_back(
            layout::StrokeShape({{l.x1, l.y1}, {l.x2, l.y2}}, sunrise::StrokeOf(l.ink), PaintOf(l.ink)));
    for (const sunrise::ChartText& t : chart.texts)
        picture.shapes.push_back(
            layout::TextShape({t.x, t.y}, t.text, layout::AnchorOf(t.anchor), PaintOf(sunrise::ChartInk::Text)));
    return picture;
}

}  // namespace almanor
