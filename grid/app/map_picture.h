#pragma once
// The great-circle map as a picture for a kit's picture window, painted in the order the
// map's SVG is (the sea, the land and the night over it, the rings, the lines, the stations'
// marks, the texts); each ink the part it plays, with the map's own colours where a kit
// keeps them.

#include "grid/core/great_circle_map.h"
#include "platform/layout/picture.h"

namespace loxbear {

inline layout::Paint PaintOf(grid::MapInk ink)
{
    using grid::MapInk;
    const layout::Rgb own = layout::RgbOf(grid::ColourOf(ink));
    switch (ink) {
    case MapInk::Background:
    case MapInk::Sea: return {layout::Role::Base, own};
    case MapInk::Land: return {layout::Role::Shade, own};
    case MapInk::Night: return {layout::Role::Own, own, 0.35};  // the land shows through
    case MapInk::Ring: return {layout::Role::Grid, own};
    case MapInk::ShortPath: return {layout::Role::Mark, own};
    case MapInk::LongPath: return {layout::Role::AccentB, own};
    case MapInk::Terminator:
    case MapInk::Station:
    case MapInk::Text: return {layout::Role::Text, own};
    }
    return {layout::Role::Text, own};
}

inline layout::Picture MapPicture(const grid::GreatCircleMap& map)
{
    layout::Picture picture{map.size, map.size, map.fontSize, {}, map.title, map.description};
    const auto points = [](const std::vector<grid::MapPoint>& from) {
        std::vector<layout::PicturePoint> to;
        to.reserve(from.size());
        for (const grid::MapPoint& p : from)
            to.push_back({p.x, p.y});
        return to;
    };
    const auto circle = [&](const grid::MapCircle& c) {
        picture.shapes.push_back(
            layout::CircleShape({c.centre.x, c.centre.y}, c.radius, c.filled, 0.6, PaintOf(c.ink)));
    };
    picture.shapes.push_back(layout::RectangleShape(0, 0, map.size, map.size, PaintOf(grid::MapInk::Background)));
    for (const grid::MapCircle& c : map.circles)
        if (c.filled && c.ink != grid::MapInk::Station)
            circle(c);
    for (const grid::MapPolygon& p : map.polygons) {
        std::vector<std::vector<layout::PicturePoint>> rings;
        rings.reserve(p.rings.size());
        for (const auto& ring : p.rings)
            rings.push_back(points(ring));
        picture.shapes.push_back(layout::AreaShape(std::move(rings), PaintOf(p.ink)));
    }
    for (const grid::MapCircle& c : map.circles)
        if (!c.filled)
            circle(c);
    for (const grid::MapPolyline& l : map.polylines) {
        const bool path = l.ink == grid::MapInk::ShortPath || l.ink == grid::MapInk::LongPath;
        picture.shapes.push_back(layout::StrokeShape(points(l.points), path ? 2.5 : 0.8, PaintOf(l.ink), l.dashed));
    }
    for (const grid::MapCircle& c : map.circles)
        if (c.filled && c.ink == grid::MapInk::Station)
            circle(c);
    for (const grid::MapText& t : map.texts)
        picture.shapes.push_back(
            layout::TextShape({t.at.x, t.at.y}, t.text, layout::AnchorOf(t.anchor), PaintOf(grid::MapInk::Text)));
    return picture;
}

}  // namespace loxbear
