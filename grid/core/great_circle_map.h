#pragma once
// The great-circle map of a Loxbear answer, described once as shapes in a fixed square of
// units for every kit to draw and for the command line to write as SVG: the azimuthal
// equidistant projection centred on the first locator, north up, the whole earth inside the
// disc and the centre's antipode on its rim, so every straight line from the centre is a
// great circle and the distance along it reads off the radius. Land is filled and the sea
// left plain; rings every 5,000 km; bearing marks round the rim; the short path as the
// straight line to the second station at the bearing and distance the window shows, the
// long path dashed from the centre the other way to the rim and on from the rim to the
// station; the night side shaded and the terminator drawn for a moment, from the table's
// own sun. Each shape names what it stands for, not a colour.

#include <cstdint>
#include <string>
#include <vector>

#include "both_ways.h"
#include "locator.h"

namespace grid {

enum class MapInk {
    Background,
    Sea,         // the disc: the whole earth
    Land,
    Night,       // the night side, drawn over the rest, see-through
    Terminator,  // day's edge
    Ring,        // distance rings and bearing marks
    ShortPath,
    LongPath,    // dashed
    Station,
    Text,
};

struct MapPoint {
    double x = 0, y = 0;
};

// Filled by the even-odd rule over all its rings: a ring inside another is a hole.
struct MapPolygon {
    std::vector<std::vector<MapPoint>> rings;
    MapInk ink = MapInk::Land;
};

struct MapPolyline {
    std::vector<MapPoint> points;
    MapInk ink = MapInk::Ring;
    bool dashed = false;
};

struct MapCircle {
    MapPoint centre;
    double radius = 0;
    MapInk ink = MapInk::Ring;
    bool filled = false;
};

enum class MapAnchor { Start, Middle, End };

struct MapText {
    MapPoint at;  // the base line's start, middle or end
    std::string text;
    MapAnchor anchor = MapAnchor::Middle;
};

struct GreatCircleMap {
    double size = 0;      // width and height of the square, in units
    double fontSize = 0;  // of every text
    MapPoint centre;      // of the disc
    double radius = 0;    // of the disc: the antipode's distance, half the earth's circle
    // Drawn in this order: the filled circles but the stations' marks (the sea), the
    // polygons (land, then the night over it, see-through), the open circles (rings), the
    // polylines, the stations' marks, the texts.
    std::vector<MapCircle> circles;
    std::vector<MapPolygon> polygons;
    std::vector<MapPolyline> polylines;
    std::vector<MapText> texts;
    std::string title;
    std::string description;  // the map in words
};

// What the map is drawn from: the two stations as Loxbear decoded them, the locators as its
// fields show them, the path both ways as the window shows it, and the moment whose night it
// shades (seconds since 1970 UTC); `now` says whether that moment is the present.
struct MapRequest {
    CoordinateQuad quad;
    std::string firstLocator, secondLocator;
    BothWays path;
    std::int64_t utcSeconds = 0;
    bool now = true;
};

GreatCircleMap MakeGreatCircleMap(const MapRequest& request);

// "Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km; long path
// 221 degrees, 32196 km; dark at JO01UB now."
std::string MapWords(const MapRequest& request);

// Where a point (degrees, north- and east-positive) lies on the disc of a map centred on
// `centre`: its distance from the centre in units of the half circle (0 at the centre, 1 at
// the antipode) and its initial bearing, radians clockwise from north.
struct DiscPosition {
    double radius = 0;
    double bearing = 0;
};
DiscPosition ProjectOnDisc(const LocatorCentre& centre, const LocatorCentre& point);

// A compass point of eight for a bearing in degrees: "north", "northeast", ...
const char* CompassPoint(double bearingDegrees);

// The colour of an ink where the map is drawn in its own colours, and its style-sheet name.
struct MapColour {
    unsigned char red, green, blue;
};
MapColour ColourOf(MapInk ink);
const char* InkName(MapInk ink);

// The map as a standalone SVG document, its title and description the words.
std::string GreatCircleMapSvg(const GreatCircleMap& map);

}  // namespace grid
