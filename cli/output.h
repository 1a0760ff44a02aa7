#pragma once
// The answers as a script reads them: the table's rows and the grid results as the windows
// show them, in plain text, tab- or comma-separated columns with a header, or JSON with
// named members. Each writer writes one answer at a time, so a batch streams.

#include "grid/core/both_ways.h"
#include "sunrise/core/sky_now.h"
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "sunrise/core/row_text.h"
#include "sunrise/core/solar_events.h"

namespace cli {

// Almanor's table: the rows as the list shows them, as a whole line or cell by cell.
class TableWriter {
public:
    // `stations`: the run's two stations, whose civil twilight each row then also has; null
    // for the rows alone.
    TableWriter(std::ostream& out, Format format, const std::array<sunrise::Station, 2>* stations = nullptr)
        : out_(out), format_(format), stations_(stations)
    {
    }
    void Begin();
    void Row(const sunrise::SunRow& row);
    void End();

private:
    std::ostream& out_;
    Format format_;
    const std::array<sunrise::Station, 2>* stations_;
    bool first_ = true;
};

// One answer of Loxbear's: the locators as their fields show them, then the bearing and the
// distance as the result fields do and what a screen reader says of them, or what went wrong.
// The long path and the distances in another unit come from the same click's path.
struct GridResult {
    std::string from, to, bearing, distance;  // the distance in kilometres, as the window shows it
    std::string longBearing, longDistance;    // the long path, kilometres
    std::string distanceInUnit, longDistanceInUnit;  // both distances in the unit asked for
    std::string spoken;  // --words
    std::string error;   // empty for an answer
    grid::CoordinateQuad quad;  // the stations as the window decoded them, for a map
    grid::BothWays path;        // and the path both ways
};

// Whether an answer written so shows the long path: asked for by --path, always in json,
// and in the words, which tell both paths.
inline bool AnswerShowsLongPath(Format format, bool words, PathChoice path)
{
    return words || format == Format::Json || path != PathChoice::Short;
}

// Loxbear's answers, one line (or record) each: in a batch a reader that sends one pair and
// reads one line never waits for ever, and an error cannot be taken for an answer.
class GridWriter {
public:
    // `many`: a batch, written as a JSON array whose records are one line each (the lines
    // after the first begin with the comma); one pair is one JSON object.
    GridWriter(std::ostream& out, Format format, bool words, bool many, grid::DistanceUnit units, PathChoice path)
        : out_(out), format_(format), words_(words), many_(many), units_(units), path_(path)
    {
    }
    void Begin();
    void Result(const GridResult& result);
    // A blank input line: a blank line (null in JSON), so the answers stay line for line.
    void Blank();
    void End();

private:
    void Record(const std::string& record);
    std::string TextAnswer(const GridResult& result) const;

    std::ostream& out_;
    Format format_;
    bool words_;
    bool many_;
    grid::DistanceUnit units_;
    PathChoice path_;
    bool first_ = true;
    std::string line_;
};

// A position's locator, as a line of text or a record with the texts given.
void WriteLocator(std::ostream& out, Format format, bool words, const std::vector<std::string>& position,
                  const std::string& locator);

// What the sky is doing at both stations now: the line, or in json each station's state,
// what both share and until when, the grey line now and next, the next change and the line.
void WriteSkyNow(std::ostream& out, Format format, const sunrise::SkyNow& now);

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace cli
