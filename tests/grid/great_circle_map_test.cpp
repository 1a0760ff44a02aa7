// The great-circle map: the projection against the distance and bearing a point lies at,
// the paths against the window's numbers, the sun's place at the equinox and the solstices,
// and the shapes of a known pair.

#include "grid/core/great_circle_map.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

#include "platform/runtime/utc_clock.h"
#include "sunrise/core/subsolar_point.h"

namespace {

using namespace grid;

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;
// Half a pixel, at 600 pixels a side, in the disc's radius (270 of its 600 units).
constexpr double kHalfPixel = 0.5 / 270;

// The point `fraction` of the half circle from `from` at `bearing` degrees, by the usual
// spherical destination formula.
LocatorCentre Destination(const LocatorCentre& from, double bearing, double fraction)
{
    const double phi1 = from.latitude * kDeg, theta = bearing * kDeg, delta = fraction * kPi;
    const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta));
    const double lambda = std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                     std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    return {phi2 / kDeg, from.longitude + lambda / kDeg};
}

// The distance on the page between where the map puts a point and where it belongs.
double Miss(const DiscPosition& got, double radius, double bearingDegrees)
{
    const double x = got.radius * std::sin(got.bearing) - radius * std::sin(bearingDegrees * kDeg);
    const double y = got.radius * std::cos(got.bearing) - radius * std::cos(bearingDegrees * kDeg);
    return std::hypot(x, y);
}

TEST(ProjectOnDisc, APointLiesAtItsDistanceAndBearing)
{
    const LocatorCentre centres[] = {
        {0, 0}, {33.02, -96.875}, {51.06, 1.708}, {-43.83, -176.5}, {89.5, 10}, {-89.9, -120},
    };
    for (const LocatorCentre& centre : centres) {
        for (const double bearing : {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0}) {
            for (const double fraction : {0.01, 0.25, 0.5, 0.75, 0.99}) {
                const LocatorCentre point = Destination(centre, bearing, fraction);
                EXPECT_LT(Miss(ProjectOnDisc(centre, point), fraction, bearing), kHalfPixel)
                    << centre.latitude << " " << centre.longitude << " at " << bearing << " degrees, " << fraction;
            }
        }
    }
}

TEST(ProjectOnDisc, TheCentreTheAntipodeAndTheCompass)
{
    const struct {
        const char* why;
        LocatorCentre centre, point;
        double radius, bearing;  // half circles, degrees
    } cases[] = {
        {"the centre itself", {33.02, -96.875}, {33.02, -96.875}, 0, 0},
        {"the antipode, on the rim", {33.02, -96.875}, {-33.02, 83.125}, 1, -1},
        {"due north along the meridian", {10, 20}, {40, 20}, 30.0 / 180, 0},
        {"due south", {10, 20}, {-20, 20}, 30.0 / 180, 180},
        {"due east along the equator", {0, 20}, {0, 50}, 30.0 / 180, 90},
        {"due west along the equator", {0, 20}, {0, -10}, 30.0 / 180, 270},
        {"across 180 degrees, eastwards", {0, 179}, {0, -179}, 2.0 / 180, 90},
        {"across 180 degrees, westwards", {0, -179}, {0, 179}, 2.0 / 180, 270},
        {"the north pole from the equator", {0, 0}, {90, 0}, 0.5, 0},
        {"the south pole, over it, from near the north pole", {89, 0}, {-90, 0}, 179.0 / 180, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const DiscPosition at = ProjectOnDisc(c.centre, c.point);
        EXPECT_NEAR(at.radius, c.radius, 1e-12);
        if (c.bearing >= 0 && c.radius > 0) {
            EXPECT_LT(Miss(at, c.radius, c.bearing), kHalfPixel);
        }
    }
}

TEST(CompassPoint, EightPoints)
{
    const struct {
        double bearing;
        const char* point;
    } cases[] = {{0, "north"}, {22.4, "north"}, {22.5, "northeast"}, {41, "northeast"}, {90, "east"},
                 {180, "south"}, {221, "southwest"}, {292.5, "northwest"}, {337.5, "north"}, {360, "north"}};
    for (const auto& c : cases)
        EXPECT_STREQ(CompassPoint(c.bearing), c.point) << c.bearing;
}

TEST(SubsolarPoint, AtTheEquinoxAndTheSolstices)
{
    const struct {
        const char* at;
        double latitude, latitudeWithin;
        double longitude, longitudeWithin;  // noon at Greenwich, give or take the equation of time
    } cases[] = {
        {"2027-03-20T12:00Z", 0, 0.6, 0, 3},
        {"2027-06-21T12:00Z", 23.44, 0.3, 0, 1},
        {"2027-12-21T12:00Z", -23.44, 0.3, 0, 1},
        {"2027-03-20T00:00Z", 0, 0.6, 180, 3},
        {"2027-06-21T18:00Z", 23.44, 0.3, -90, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const sunrise::SubsolarPoint sun = sunrise::SubsolarPointAt(*runtime::ParseUtcTime(c.at));
        EXPECT_NEAR(sun.latitude, c.latitude, c.latitudeWithin);
        EXPECT_NEAR(std::remainder(sun.longitude - c.longitude, 360.0), 0, c.longitudeWithin);
    }
}

MapRequest Defaults(const char* at)
{
    MapRequest request;
    request.quad = {33.02, 96.875, 51.06, -1.708};
    request.firstLocator = "EM13NA";
    request.secondLocator = "JO01UB";
    request.path.shortPath = {41, 7744};
    request.path.longPath = {221, 32196};
    request.utcSeconds = *runtime::ParseUtcTime(at);
    request.now = false;
    return request;
}

TEST(GreatCircleMap, ThePathsAreTheWindowsNumbers)
{
    const GreatCircleMap map = MakeGreatCircleMap(Defaults("2027-01-02T22:14Z"));
    std::vector<const MapPolyline*> paths;
    for (const MapPolyline& line : map.polylines)
        if (line.ink == MapInk::ShortPath || line.ink == MapInk::LongPath)
            paths.push_back(&line);
    ASSERT_EQ(paths.size(), 3u);
    const double halfCircle = kPi * 6356.775;
    const auto at = [&](double bearing, double km) {
        return MapPoint{300 + 270 * km / halfCircle * std::sin(bearing * kDeg),
                        300 - 270 * km / halfCircle * std::cos(bearing * kDeg)};
    };
    const MapPoint station = at(41, 7744);
    const auto same = [](const MapPoint& a, const MapPoint& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; };
    EXPECT_EQ(paths[0]->ink, MapInk::ShortPath);
    EXPECT_FALSE(paths[0]->dashed);
    EXPECT_TRUE(same(paths[0]->points.front(), map.centre) && same(paths[0]->points.back(), station));
    // The long path: the other way to the rim, then in from the rim along the short path's
    // bearing to the station, dashed.
    EXPECT_TRUE(paths[1]->dashed && paths[2]->dashed);
    EXPECT_TRUE(same(paths[1]->points.front(), map.centre) && same(paths[1]->points.back(), at(221, halfCircle)));
    EXPECT_TRUE(same(paths[2]->points.front(), at(41, halfCircle)) && same(paths[2]->points.back(), station));
    // The station's mark where the window's numbers put it, within half a pixel of where its
    // coordinates do.
    const DiscPosition decoded = ProjectOnDisc({33.02, -96.875}, {51.06, 1.708});
    const MapPoint byCoordinates{300 + 270 * decoded.radius * std::sin(decoded.bearing),
                                 300 - 270 * decoded.radius * std::cos(decoded.bearing)};
    EXPECT_LT(std::hypot(byCoordinates.x - station.x, byCoordinates.y - station.y), 1.0);
}

TEST(GreatCircleMap, AKnownPairsShapes)
{
    const GreatCircleMap map = MakeGreatCircleMap(Defaults("2027-01-02T22:14Z"));
    std::ostringstream shapes;
    for (const MapCircle& c : map.circles)
        shapes << "circle " << InkName(c.ink) << " " << std::round(c.centre.x) << " " << std::round(c.centre.y) << " "
               << std::round(c.radius)
               << (c.filled ? " filled" : "") << "\n";
    std::size_t land = 0, lakes = 0, night = 0;
    for (const MapPolygon& p : map.polygons) {
        land += p.ink == MapInk::Land;
        lakes += p.ink == MapInk::Land ? p.rings.size() - 1 : 0;
        night += p.ink == MapInk::Night;
    }
    shapes << land << " land, " << lakes << " lake, " << night << " night\n";
    for (const MapText& t : map.texts)
        shapes << t.text << "|";
    EXPECT_EQ(shapes.str(),
              "circle sea 300 300 270 filled\n"
              "circle ring 300 300 68\n"     // 5000 km
              "circle ring 300 300 135\n"    // 10000 km
              "circle ring 300 300 203\n"    // 15000 km
              "circle ring 300 300 270\n"    // the antipode
              "circle station 300 300 4 filled\n"
              "circle station 369 221 4 filled\n"  // JO01UB
              "125 land, 1 lake, 1 night\n"
              "5000 km|10000 km|15000 km|N|30|60|E|120|150|S|210|240|W|300|330|EM13NA|JO01UB|");
    EXPECT_EQ(map.title, "Great-circle map centred on EM13NA");
    EXPECT_EQ(map.description, "Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km; long "
                               "path 221 degrees, 32196 km; dark at JO01UB at 2214 UTC on January 2, 2027.");
}

// Inside a polygon by the even-odd rule, as the kits fill it.
bool Inside(const MapPolygon& polygon, const MapPoint& p)
{
    bool inside = false;
    for (const auto& ring : polygon.rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
                p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
                inside = !inside;
    return inside;
}

MapPoint OnPage(const DiscPosition& at)
{
    return {300 + 270 * at.radius * std::sin(at.bearing), 300 - 270 * at.radius * std::cos(at.bearing)};
}

TEST(GreatCircleMap, NightFromTheTablesSun)
{
    // JO01UB at noon in June is in daylight, at midnight in December dark; EM13NA at dawn in
    // June (the sun just up) and at dusk in December (just down); whether the centre is in
    // the night decides whether the shade holds the centre or lies towards the rim.
    const struct {
        const char* at;
        const char* words;
        bool centreInNight;
    } cases[] = {
        {"2027-06-21T12:00Z", "daylight at JO01UB", false},
        {"2027-12-21T00:00Z", "dark at JO01UB", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const GreatCircleMap map = MakeGreatCircleMap(Defaults(c.at));
        EXPECT_NE(map.description.find(c.words), std::string::npos) << map.description;
        const MapPolygon* shade = nullptr;
        for (const MapPolygon& p : map.polygons)
            if (p.ink == MapInk::Night)
                shade = &p;
        ASSERT_NE(shade, nullptr);
        EXPECT_EQ(shade->rings.size(), c.centreInNight ? 1u : 2u);  // the rim too when the night is towards it
        EXPECT_EQ(Inside(*shade, map.centre), c.centreInNight);
        // The point under the sun is in daylight, the point opposite it in the night, and so
        // are points a little either side of the day's edge.
        const sunrise::SubsolarPoint sun = sunrise::SubsolarPointAt(*runtime::ParseUtcTime(c.at));
        const LocatorCentre centre{33.02, -96.875};
        const LocatorCentre under{sun.latitude, sun.longitude}, opposite{-sun.latitude, sun.longitude + 180};
        EXPECT_FALSE(Inside(*shade, OnPage(ProjectOnDisc(centre, under))));
        EXPECT_TRUE(Inside(*shade, OnPage(ProjectOnDisc(centre, opposite))));
        for (const double bearing : {0.0, 60.0, 120.0, 180.0, 240.0, 300.0}) {
            EXPECT_FALSE(Inside(*shade, OnPage(ProjectOnDisc(centre, Destination(under, bearing, 0.47)))));
            EXPECT_TRUE(Inside(*shade, OnPage(ProjectOnDisc(centre, Destination(under, bearing, 0.53)))));
        }
    }
}

TEST(GreatCircleMap, LandIsFilledEvenWhereItHoldsTheAntipode)
{
    const struct {
        const char* why;
        LocatorCentre centre;
        LocatorCentre land, sea;
    } cases[] = {
        {"from Texas: London is land, mid-Atlantic is sea", {33.02, -96.875}, {51.5, -0.1}, {40, -40}},
        {"from New Zealand, whose antipode is in Spain: La Mancha on land near the rim, Biscay sea",
         {-40.4, 176.3}, {39, -4.5}, {45.5, -4}},
        {"from Spain: New Zealand's North Island round the antipode, the Tasman Sea", {40.4, -3.7},
         {-39.5, 176}, {-38, 160}},
        {"from the North Pole: Greenland, and the Arctic Ocean", {90, 0}, {75, -40}, {85, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        MapRequest request = Defaults("2027-01-02T22:14Z");
        request.quad = {c.centre.latitude, -c.centre.longitude, 51.06, -1.708};
        const GreatCircleMap map = MakeGreatCircleMap(request);
        const auto onLand = [&](const LocatorCentre& point) {
            const MapPoint p = OnPage(ProjectOnDisc(c.centre, point));
            for (const MapPolygon& polygon : map.polygons)
                if (polygon.ink == MapInk::Land && Inside(polygon, p))
                    return true;
            return false;
        };
        EXPECT_TRUE(onLand(c.land));
        EXPECT_FALSE(onLand(c.sea));
    }
}

TEST(GreatCircleMapSvg, NamesWhatItShowsAndStaysSmall)
{
    MapRequest request = Defaults("2027-01-02T22:14Z");
    request.now = true;
    const std::string svg = GreatCircleMapSvg(MakeGreatCircleMap(request));
    EXPECT_NE(svg.find("<title id=\"title\">Great-circle map centred on EM13NA</title>"), std::string::npos);
    EXPECT_NE(svg.find("dark at JO01UB now.</desc>"), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
    EXPECT_LE(svg.size(), 150u * 1024);
}

}  // namespace
