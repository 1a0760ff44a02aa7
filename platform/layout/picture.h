#pragma once
// A picture as one kit's picture window draws it: shapes in a fixed space of units, in the
// order they are painted, each with the part it plays in the picture rather than a colour,
// and the words that say what it shows. Every picture a program has (the day-and-night
// chart, the great-circle map) is made into one of these, so each kit draws them all with
// the same few lines.

#include <string>
#include <type_traits>
#include <vector>

namespace layout {

struct Rgb {
    unsigned char red = 0, green = 0, blue = 0;
};

// What a shape is in the picture, for a kit to take the colour from its theme: a quiet or
// a strong part the theme has colours for, or one of the picture's own colours that tell
// things apart (kept, but for a high-contrast theme, which gives its own).
enum class Role {
    Base,     // the background
    Text,     // texts and the marks that must read as strongly as they
    Grid,     // hour marks, rings, row lines
    Shade,    // a quiet area: the hours both stations are dark, the land
    AccentA,  // the first of the things told apart by colour (station A's daylight)
    AccentB,  // the second (station B's daylight, the long path)
    Mark,     // the third (the time now, the short path)
    Own,      // a colour of the picture's own, which a high-contrast theme leaves as the background
};

struct Paint {
    Role role = Role::Text;
    Rgb own;               // the picture's own colour of the shape, where a kit keeps it
    double opacity = 1.0;  // below 1: what lies under the shape shows through
};

struct PicturePoint {
    double x = 0, y = 0;
};

enum class Anchor { Start, Middle, End };

struct Shape {
    enum class Kind {
        Area,    // `rings` filled by the even-odd rule: a ring inside another is a hole
        Stroke,  // the open line through `points`, `width` wide, perhaps dashed
        Circle,  // round `centre`, `radius`: filled, or its outline `width` wide
        Text,    // `text` with its base line starting, centred or ending at `centre`
    };
    Kind kind = Kind::Area;
    Paint paint;
    std::vector<std::vector<PicturePoint>> rings;
    std::vector<PicturePoint> points;
    PicturePoint centre;
    double radius = 0;
    double width = 1;
    bool dashed = false;
    bool filled = false;
    std::string text;
    Anchor anchor = Anchor::Start;
};

struct Picture {
    double width = 0, height = 0;  // the units every shape is placed in
    double fontSize = 0;           // of every text, in the same units
    std::vector<Shape> shapes;     // painted in this order
    std::string title;             // what it is
    std::string description;       // and what it shows, in words: read first
};

// A picture's window: its caption, and the names a screen reader gives its words and the
// picture itself.
struct PictureNames {
    const char* caption;
    const char* words;
    const char* picture;
};

// A core's own colour, and its anchor of a text (Start, Middle or End), as a picture's.
template <class Colour>
Rgb RgbOf(const Colour& colour)
{
    return {colour.red, colour.green, colour.blue};
}
template <class CoreAnchor>
Anchor AnchorOf(CoreAnchor anchor)
{
    return anchor == CoreAnchor::Start ? Anchor::Start : anchor == CoreAnchor::Middle ? Anchor::Middle : Anchor::End;
}

// The shapes a picture is made of, placed by their parts.
inline Shape AreaShape(std::vector<std::vector<PicturePoint>> rings, Paint paint)
{
    Shape shape;
    shape.kind = Shape::Kind::Area;
    shape.rings = std::move(rings);
    shape.paint = paint;
    return shape;
}

inline Shape RectangleShape(double x, double y, double width, double height, Paint paint)
{
    return AreaShape({{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}}, paint);
}

inline Shape StrokeShape(std::vector<PicturePoint> points, double width, Paint paint, bool dashed = false)
{
    Shape shape;
    shape.kind = Shape::Kind::Stroke;
    shape.points = std::move(points);
    shape.width = width;
    shape.paint = paint;
    shape.dashed = dashed;
    return shape;
}

inline Shape CircleShape(PicturePoint centre, double radius, bool filled, double width, Paint paint)
{
    Shape shape;
    shape.kind = Shape::Kind::Circle;
    shape.centre = centre;
    shape.radius = radius;
    shape.filled = filled;
    shape.width = width;
    shape.paint = paint;
    return shape;
}

inline Shape TextShape(PicturePoint at, std::string text, Anchor anchor, Paint paint)
{
    Shape shape;
    shape.kind = Shape::Kind::Text;
    shape.centre = at;
    shape.text = std::move(text);
    shape.anchor = anchor;
    shape.paint = paint;
    return shape;
}

// A picture where a kit draws the SVG its program writes (the browser): the words and the
// document.
struct SvgPicture {
    std::string words;
    std::string svg;
};

// A program's picture of `subject` as the kit takes it (its `Kit::Picture`): the shapes,
// or the words and the SVG.
template <class Kit, class Subject>
typename Kit::Picture PictureFor(const Subject& subject, Picture (*shapes)(const Subject&),
                                 std::string (*svg)(const Subject&))
{
    if constexpr (std::is_same_v<typename Kit::Picture, SvgPicture>)
        return SvgPicture{subject.description, svg(subject)};
    else
        return shapes(subject);
}

}  // namespace layout
