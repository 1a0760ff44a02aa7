#include "great_circle_map.h"

#include "land_outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/layout/xml_text.h"
#include "platform/runtime/utc_clock.h"
#include "sunrise/core/row_speech.h"
#include "sunrise/core/subsolar_point.h"

namespace grid {

namespace {

constexpr double kSize = 600;
constexpr double kRadius = 270;    // the disc; the margin holds the rim's labels
constexpr double kFontSize = 11;
constexpr double kRingKm = 5000;   // between distance rings
constexpr double kDensifyDegrees = 1;  // no edge of land longer than this on the sphere
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

struct Vector {
    double x = 0, y = 0, z = 0;
};

Vector operator*(double k, const Vector& v) { return {k * v.x, k * v.y, k * v.z}; }
Vector operator+(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector Cross(const Vector& a, const Vector& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const Vector& v) { return std::sqrt(Dot(v, v)); }

Vector VectorOf(double latitude, double eastLongitude)
{
    const double phi = latitude * kDeg, lambda = eastLongitude * kDeg;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

// The map's frame: the centre, and the unit vectors pointing north and east along the
// ground there (at a pole, north is taken along the meridian of longitude 0... 180).
struct Frame {
    Vector centre, north, east;
};

Frame FrameAt(const LocatorCentre& c)
{
    const double phi = c.latitude * kDeg, lambda = c.longitude * kDeg;
    return {VectorOf(c.latitude, c.longitude),
            {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)},
            {-std::sin(lambda), std::cos(lambda), 0}};
}

DiscPosition Project(const Frame& frame, const Vector& p)
{
    const double along = Dot(p, frame.centre);
    const double north = Dot(p, frame.north), east = Dot(p, frame.east);
    return {std::atan2(std::sqrt(north * north + east * east), along) / kPi, std::atan2(east, north)};
}

MapPoint OnDisc(const DiscPosition& at)
{
    return {kSize / 2 + kRadius * at.radius * std::sin(at.bearing),
            kSize / 2 - kRadius * at.radius * std::cos(at.bearing)};
}

// A point `kilometres` from the centre at `degrees`, as the window's numbers put it.
MapPoint Along(double degrees, double kilometres)
{
    const double halfCircle = kPi * static_cast<double>(EarthRadiusKm);
    return OnDisc({kilometres / halfCircle, degrees * kDeg});
}

// The rim as a ring of points, clockwise from north.
std::vector<MapPoint> Rim()
{
    std::vector<MapPoint> rim;
    for (int degree = 0; degree < 360; ++degree)
        rim.push_back(OnDisc({1, degree * kDeg}));
    return rim;
}

// Twice the area of a ring as drawn (y down): positive where it runs clockwise on the page.
double TwiceArea(const std::vector<MapPoint>& ring)
{
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const MapPoint& a = ring[i];
        const MapPoint& b = ring[(i + 1) % ring.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// A ring of land on the disc, each edge followed along its great circle in steps of at
// most kDensifyDegrees so that the projection bends it as it should.
std::vector<MapPoint> ProjectRing(const Frame& frame, const std::vector<Vector>& ring)
{
    std::vector<MapPoint> projected;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector& a = ring[i];
        const Vector& b = ring[(i + 1) % ring.size()];
        const double angle = std::atan2(Length(Cross(a, b)), Dot(a, b));
        const int steps = std::max(1, static_cast<int>(std::ceil(angle / (kDensifyDegrees * kDeg))));
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            // Spherical interpolation; for a tiny edge, a straight one is as good.
            const double sinAngle = std::sin(angle);
            const Vector p = sinAngle > 1e-12 ? (std::sin((1 - t) * angle) / sinAngle) * a +
                                                    (std::sin(t * angle) / sinAngle) * b
                                              : a;
            projected.push_back(OnDisc(Project(frame, p)));
        }
    }
    return projected;
}

// The land, polygon by polygon. The data's rings run clockwise round the land as seen from
// outside the earth, which the map keeps: a ring drawn anticlockwise holds the centre's
// antipode, so its land is what lies between it and the rim.
void AddLand(GreatCircleMap& map, const Frame& frame)
{
    const std::span<const std::int16_t> land = LandOutlines();
    std::size_t at = 0;
    while (land[at] != 0) {
        const int count = land[at++];
        std::vector<Vector> ring;
        for (int i = 0; i < std::abs(count); ++i, at += 2)
            ring.push_back(VectorOf(land[at + 1] / 100.0, land[at] / 100.0));
        if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y &&
            ring.front().z == ring.back().z)
            ring.pop_back();
        std::vector<MapPoint> projected = ProjectRing(frame, ring);
        if (count < 0 && !map.polygons.empty()) {  // a lake in the land before it
            map.polygons.back().rings.push_back(std::move(projected));
            continue;
        }
        const bool holdsTheAntipode = TwiceArea(projected) < 0;
        map.polygons.push_back({{std::move(projected)}, MapInk::Land});
        if (holdsTheAntipode)
            map.polygons.back().rings.push_back(Rim());
    }
}

// Along the ray from the centre at `bearing`, the half circle's fraction where it crosses
// into or out of the night: the points p(s) = centre cos s + direction sin s meet the
// terminator where p(s) . sun = 0, once between the centre and its antipode.
double TerminatorOnRay(const Frame& frame, const Vector& sun, double bearing)
{
    const Vector direction = std::cos(bearing) * frame.north + std::sin(bearing) * frame.east;
    const double a = Dot(frame.centre, sun), b = Dot(direction, sun);
    const double phase = std::atan2(b, a);  // a cos s + b sin s = r cos(s - phase)
    double s = phase + kPi / 2;
    s = std::fmod(std::fmod(s, 2 * kPi) + 2 * kPi, 2 * kPi);
    if (s > kPi)
        s = std::fmod(phase - kPi / 2 + 4 * kPi, 2 * kPi);
    return std::clamp(s / kPi, 0.0, 1.0);
}

void AddNight(GreatCircleMap& map, const Frame& frame, const Vector& sun)
{
    std::vector<MapPoint> edge;
    for (int degree = 0; degree < 360; ++degree)
        edge.push_back(OnDisc({TerminatorOnRay(frame, sun, degree * kDeg), degree * kDeg}));
    MapPolygon night{{edge}, MapInk::Night};
    if (Dot(frame.centre, sun) > 0)  // the centre in daylight: the night lies towards the rim
        night.rings.push_back(Rim());
    map.polygons.push_back(std::move(night));
    edge.push_back(edge.front());
    map.polylines.push_back({std::move(edge), MapInk::Terminator, false});
}

void AddRingsAndMarks(GreatCircleMap& map)
{
    const double halfCircle = kPi * static_cast<double>(EarthRadiusKm);
    for (double km = kRingKm; km < halfCircle; km += kRingKm) {
        const double r = kRadius * km / halfCircle;
        map.circles.push_back({map.centre, r, MapInk::Ring, false});
        char label[24];
        std::snprintf(label, sizeof label, "%.0f km", km);
        map.texts.push_back({{map.centre.x + 3, map.centre.y - r - 3}, label, MapAnchor::Start});
    }
    map.circles.push_back({map.centre, kRadius, MapInk::Ring, false});  // the antipode
    for (int degree = 0; degree < 360; degree += 10) {
        const double b = degree * kDeg;
        const double outer = degree % 30 == 0 ? 8 : 4;
        const MapPoint from{map.centre.x + kRadius * std::sin(b), map.centre.y - kRadius * std::cos(b)};
        const MapPoint to{map.centre.x + (kRadius + outer) * std::sin(b),
                          map.centre.y - (kRadius + outer) * std::cos(b)};
        map.polylines.push_back({{from, to}, MapInk::Ring, false});
        if (degree % 30 != 0)
            continue;
        static constexpr std::array<const char*, 4> kCardinal = {"N", "E", "S", "W"};
        const std::string label = degree % 90 == 0 ? kCardinal[degree / 90] : std::to_string(degree);
        const double r = kRadius + 18;
        map.texts.push_back({{map.centre.x + r * std::sin(b), map.centre.y - r * std::cos(b) + kFontSize / 3}, label,
                             MapAnchor::Middle});
    }
}

void AddPaths(GreatCircleMap& map, const MapRequest& request)
{
    const PathResult& shortPath = request.path.shortPath;
    const PathResult& longPath = request.path.longPath;
    const double halfCircle = kPi * static_cast<double>(EarthRadiusKm);
    const MapPoint station = Along(shortPath.bearing, shortPath.distance);
    map.polylines.push_back({{map.centre, station}, MapInk::ShortPath, false});
    // The long path: the other way to the centre's antipode on the rim, then on round the
    // same circle, which comes back in along the short path's bearing, to the station.
    map.polylines.push_back({{map.centre, Along(longPath.bearing, halfCircle)}, MapInk::LongPath, true});
    map.polylines.push_back({{Along(shortPath.bearing, halfCircle), station}, MapInk::LongPath, true});
    map.circles.push_back({map.centre, 4, MapInk::Station, true});
    map.circles.push_back({station, 4, MapInk::Station, true});
    map.texts.push_back({{map.centre.x + 7, map.centre.y + 14}, request.firstLocator, MapAnchor::Start});
    map.texts.push_back({{station.x + 7, station.y + 14}, request.secondLocator, MapAnchor::Start});
}

LocatorCentre East(double latitude, double westLongitude)
{
    return {latitude, -westLongitude};
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Hex(MapInk ink)
{
    const MapColour c = ColourOf(ink);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.red, c.green, c.blue);
    return hex;
}

std::string PointsOf(const std::vector<MapPoint>& points)
{
    std::string text;
    for (const MapPoint& p : points)
        text.append(text.empty() ? "" : " ").append(Number(p.x)).append(",").append(Number(p.y));
    return text;
}

}  // namespace

DiscPosition ProjectOnDisc(const LocatorCentre& centre, const LocatorCentre& point)
{
    return Project(FrameAt(centre), VectorOf(point.latitude, point.longitude));
}

const char* CompassPoint(double bearingDegrees)
{
    static constexpr std::array<const char*, 8> kPoints = {"north", "northeast", "east", "southeast",
                                                           "south", "southwest", "west", "northwest"};
    const double turned = std::fmod(std::fmod(bearingDegrees + 22.5, 360) + 360, 360);
    return kPoints[static_cast<std::size_t>(turned / 45) % 8];
}

std::string MapWords(const MapRequest& request)
{
    const PathResult& s = request.path.shortPath;
    const PathResult& l = request.path.longPath;
    const auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
    const sunrise::SubsolarPoint sun = sunrise::SubsolarPointAt(request.utcSeconds);
    const bool dark = Dot(VectorOf(request.quad.latitude2, -request.quad.westLongitude2),
                          VectorOf(sun.latitude, sun.longitude)) <= 0;
    std::string when = "now";
    if (!request.now) {
        const runtime::UtcDate date = runtime::UtcDateOf(request.utcSeconds);
        const std::int64_t ofDay = request.utcSeconds - *runtime::StartOfDate(date);
        char clock[8];
        std::snprintf(clock, sizeof clock, "%02d%02d", static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60));
        when = std::string("at ") + clock + " UTC on " + sunrise::SpokenDate(date.month, date.day) + ", " +
               std::to_string(date.year);
    }
    return "Map centred on " + request.firstLocator + ". " + request.secondLocator + " lies " +
           CompassPoint(s.bearing) + ", short path " + whole(s.bearing) + " degrees, " + whole(s.distance) +
           " km; long path " + whole(l.bearing) + " degrees, " + whole(l.distance) + " km; " +
           (dark ? "dark" : "daylight") + " at " + request.secondLocator + " " + when + ".";
}

GreatCircleMap MakeGreatCircleMap(const MapRequest& request)
{
    GreatCircleMap map;
    map.size = kSize;
    map.fontSize = kFontSize;
    map.centre = {kSize / 2, kSize / 2};
    map.radius = kRadius;
    map.title = "Great-circle map centred on " + request.firstLocator;
    map.description = MapWords(request);
    const Frame frame = FrameAt(East(request.quad.latitude1, request.quad.westLongitude1));
    const sunrise::SubsolarPoint sun = sunrise::SubsolarPointAt(request.utcSeconds);
    map.circles.push_back({map.centre, kRadius, MapInk::Sea, true});
    AddLand(map, frame);
    AddNight(map, frame, VectorOf(sun.latitude, sun.longitude));
    AddRingsAndMarks(map);
    AddPaths(map, request);
    return map;
}

MapColour ColourOf(MapInk ink)
{
    switch (ink) {
    case MapInk::Background: return {0xff, 0xff, 0xff};
    case MapInk::Sea: return {0xf2, 0xf7, 0xfb};
    case MapInk::Land: return {0xc9, 0xd8, 0xb6};
    case MapInk::Night: return {0x1a, 0x23, 0x40};
    case MapInk::Terminator: return {0x55, 0x55, 0x55};
    case MapInk::Ring: return {0x8c, 0x8c, 0x8c};
    case MapInk::ShortPath: return {0xd5, 0x5e, 0x00};  // Okabe and Ito's vermillion
    case MapInk::LongPath: return {0x00, 0x72, 0xb2};   // and blue
    case MapInk::Station: return {0x00, 0x00, 0x00};
    case MapInk::Text: return {0x00, 0x00, 0x00};
    }
    return {0, 0, 0};
}

const char* InkName(MapInk ink)
{
    switch (ink) {
    case MapInk::Background: return "background";
    case MapInk::Sea: return "sea";
    case MapInk::Land: return "land";
    case MapInk::Night: return "night";
    case MapInk::Terminator: return "terminator";
    case MapInk::Ring: return "ring";
    case MapInk::ShortPath: return "short-path";
    case MapInk::LongPath: return "long-path";
    case MapInk::Station: return "station";
    case MapInk::Text: return "text";
    }
    return "text";
}

std::string GreatCircleMapSvg(const GreatCircleMap& map)
{
    const std::string size = Number(map.size);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-labelledby=\"title description\" width=\"" +
           size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    svg += "<title id=\"title\">" + layout::XmlEscaped(map.title) + "</title>\n";
    svg += "<desc id=\"description\">" + layout::XmlEscaped(map.description) + "</desc>\n";
    svg += "<rect width=\"" + size + "\" height=\"" + size + "\" fill=\"" + Hex(MapInk::Background) +
           "\" class=\"ink-background\"/>\n";
    const auto circle = [&](const MapCircle& c) {
        svg += "<circle cx=\"" + Number(c.centre.x) + "\" cy=\"" + Number(c.centre.y) + "\" r=\"" + Number(c.radius) +
               "\" " + (c.filled ? "fill=\"" + Hex(c.ink) + "\"" : "fill=\"none\" stroke=\"" + Hex(c.ink) + "\" stroke-width=\"0.6\"") +
               " class=\"ink-" + InkName(c.ink) + "\"/>\n";
    };
    // Filled discs first (the sea), then land and night, the lines, the marks and the texts.
    for (const MapCircle& c : map.circles)
        if (c.filled && c.ink != MapInk::Station)
            circle(c);
    for (const MapPolygon& p : map.polygons) {
        std::string d;
        for (const auto& ring : p.rings)
            d.append("M").append(PointsOf(ring)).append("Z");
        svg += "<path d=\"" + d + "\" fill=\"" + Hex(p.ink) + "\" fill-rule=\"evenodd\"" +
               (p.ink == MapInk::Night ? " fill-opacity=\"0.35\"" : "") + " class=\"ink-" + InkName(p.ink) + "\"/>\n";
    }
    for (const MapCircle& c : map.circles)
        if (!c.filled)
            circle(c);
    for (const MapPolyline& l : map.polylines) {
        const bool path = l.ink == MapInk::ShortPath || l.ink == MapInk::LongPath;
        svg += "<polyline points=\"" + PointsOf(l.points) + "\" fill=\"none\" stroke=\"" + Hex(l.ink) +
               "\" stroke-width=\"" + (path ? "2.5" : "0.8") + "\"" + (l.dashed ? " stroke-dasharray=\"8 5\"" : "") +
               " class=\"ink-" + InkName(l.ink) + "\"/>\n";
    }
    for (const MapCircle& c : map.circles)
        if (c.filled && c.ink == MapInk::Station)
            circle(c);
    for (const MapText& t : map.texts)
        svg += "<text x=\"" + Number(t.at.x) + "\" y=\"" + Number(t.at.y) +
               "\" font-family=\"sans-serif\" font-size=\"" + Number(map.fontSize) + "\" fill=\"" + Hex(MapInk::Text) +
               "\" class=\"ink-text\" text-anchor=\"" +
               (t.anchor == MapAnchor::Start ? "start" : t.anchor == MapAnchor::Middle ? "middle" : "end") + "\">" +
               layout::XmlEscaped(t.text) + "</text>\n";
    return svg + "</svg>\n";
}

}  // namespace grid
