#include "output.h"

#include "platform/layout/utf8.h"
#include "platform/runtime/errors.h"
#include "sunrise/core/twilight.h"

#include <array>
#include <cstdio>

namespace cli {

namespace {

constexpr std::array<const char*, 6> kTableColumns = {
    "station_a_sunrise", "station_a_sunset", "date", "station_b_sunrise", "station_b_sunset", "day_number",
};

// A whole number as the windows write it ("46", "-5") is a JSON number; any other text stays
// a string.
bool IsWholeNumber(std::string_view text)
{
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    // A digit must follow the optional minus, and JSON allows no leading zeros: "0" and "-5" pass,
    // while "", "-" and "007" stay strings.
    if (at == text.size() || (text[at] == '0' && text.size() > at + 1))
        return false;
    for (; at < text.size(); ++at)
        if (text[at] < '0' || text[at] > '9')
            return false;
    return true;
}

// What a column holds, for JSON.
enum class Column {
    Text,      // always a string
    Number,    // a whole number as a number; empty when there is none (null)
    Optional,  // a string, or null when empty
};

std::string JsonValue(std::string_view text, Column column)
{
    if (column == Column::Number && IsWholeNumber(text))
        return std::string(text);
    // A Number that is not whole arrives here too: "12.5" becomes a quoted string, an empty one
    // null. An empty Text stays "", so its type never changes.
    return column != Column::Text && text.empty() ? "null" : JsonString(text);
}

// A CSV field, quoted where it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return layout::ValidUtf8(text);
    std::string quoted = "\"";
    for (const char c : layout::ValidUtf8(text)) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A TSV field cannot hold a tab or a line break: those become spaces.
std::string TsvField(std::string_view text)
{
    std::string field = layout::ValidUtf8(text);
    for (char& c : field)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return field;
}

// One column of a record: its name in a header or a JSON member, its text, what it holds.
struct Cell {
    std::string name;
    std::string value;
    Column column;
};

void AppendColumns(std::string& line, Format format, const std::vector<Cell>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        switch (format) {
        case Format::Text:  // each writer writes its own plain text
        case Format::Svg:   // the table's picture and calendar are written whole, not in columns
        case Format::Ics:
        case Format::Tsv:
            if (i)
                line += '\t';
            line += TsvField(cells[i].value);
            break;
        case Format::Csv:
            if (i)
                line += ',';
            line += CsvField(cells[i].value);
            break;
        case Format::Json:
            line += i ? ", " : "{";
            line += JsonString(cells[i].name);
            line += ": ";
            line += JsonValue(cells[i].value, cells[i].column);
            break;
        }
    }
    if (format == Format::Json)
        line += '}';
}

std::string HeaderLine(Format format, const std::vector<Cell>& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i)
            line += format == Format::Csv ? ',' : '\t';
        line += cells[i].name;
    }
    return line + '\n';
}

std::vector<Cell> TableCells(const sunrise::RowCells& row)
{
    static_assert(std::tuple_size_v<sunrise::RowCells> == kTableColumns.size());
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < kTableColumns.size(); ++i)
        cells.push_back({kTableColumns[i], row[i], i + 1 == kTableColumns.size() ? Column::Number : Column::Text});
    return cells;
}

// The rows' columns, with both stations' dawn and dusk after them where asked.
std::vector<Cell> RowCellsOf(const sunrise::SunRow& row, const std::array<sunrise::Station, 2>* stations)
{
    std::vector<Cell> cells = TableCells(row.cells);
    if (!stations)
        return cells;
    const sunrise::RowTwilight twilight = sunrise::RunTwilight({row}, (*stations)[0], (*stations)[1]).front();
    const std::array<std::string, 2> texts[2] = {sunrise::TwilightCells(twilight.stationA, '.'),
                                                 sunrise::TwilightCells(twilight.stationB, '.')};
    constexpr const char* kNames[2][2] = {{"station_a_dawn", "station_a_dusk"}, {"station_b_dawn", "station_b_dusk"}};
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t k = 0; k < 2; ++k)
            cells.push_back({kNames[s][k], texts[s][k], Column::Text});
    return cells;
}

// A grid answer's columns: the locators, the short path, the long path or both (as --path
// asks) with the distances in the unit asked for, named by it (distance_mi); json has both
// paths, and the kilometres whatever the unit. Then the error.
std::vector<Cell> GridCells(const GridResult& r, Format format, grid::DistanceUnit units, PathChoice path)
{
    const bool json = format == Format::Json;
    const bool kilometres = units == grid::DistanceUnit::Kilometre;
    const std::string unit(grid::UnitRow(units).symbol);
    std::vector<Cell> cells{{"from", r.from, Column::Text}, {"to", r.to, Column::Text}};
    // One path's bearing and distance, named with the path's prefix ("long_path_").
    const auto addPath = [&](const std::string& prefix, const std::string& bearing, const std::string& kilometresText,
                             const std::string& inUnit) {
        cells.push_back({prefix + "bearing_degrees", bearing, Column::Number});
        if (json || kilometres)
            cells.push_back({prefix + "distance_km", kilometresText, Column::Number});
        if (!kilometres)
            cells.push_back({prefix + "distance_" + unit, inUnit, Column::Number});
    };
    if (json || path != PathChoice::Long)
        addPath("", r.bearing, r.distance, r.distanceInUnit);
    if (AnswerShowsLongPath(format, false, path))
        addPath("long_path_", r.longBearing, r.longDistance, r.longDistanceInUnit);
    cells.push_back({"error", r.error, Column::Optional});
    return cells;
}

}  // namespace

void WriteSkyNow(std::ostream& out, Format format, const sunrise::SkyNow& now)
{
    if (format != Format::Json) {
        out << sunrise::NowLine(now) << '\n';
        return;
    }
    const auto time = [](const std::optional<sunrise::UtcMinute>& at) {
        return at ? JsonString(sunrise::UtcMinuteText(*at)) : std::string("null");
    };
    const auto span = [&](const std::optional<sunrise::GreyLineSpan>& window) {
        if (!window)
            return std::string("null");
        return "{\"kind\":" + JsonString(sunrise::GreyLineKindName(window->atA, window->atB)) +
               ",\"start\":" + time(window->start) + ",\"end\":" + time(window->end) + "}";
    };
    std::string change = "null";
    if (now.nextChange)
        change = std::string("{\"station\":") + (now.nextChange->atA ? "\"a\"" : "\"b\"") +
                 ",\"to\":" + JsonString(sunrise::StationSkyName(now.nextChange->to)) +
                 ",\"time\":" + time(now.nextChange->at) + "}";
    out << "{\"time\":" << time(now.at) << ",\"station_a\":" << JsonString(sunrise::StationSkyName(now.atA))
        << ",\"station_b\":" << JsonString(sunrise::StationSkyName(now.atB))
        << ",\"shared\":" << JsonString(sunrise::SharedSkyName(now.shared))
        << ",\"shared_until\":" << time(now.sharedUntil) << ",\"grey_line\":" << span(now.greyLine)
        << ",\"next_grey_line\":" << span(now.nextGreyLine) << ",\"next_change\":" << change
        << ",\"line\":" << JsonString(sunrise::NowLine(now)) << "}\n";
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : layout::ValidUtf8(text)) {
        // Where char is signed, bytes from 0x80 up would be negative without this cast and be
        // escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

void TableWriter::Begin()
{
    if (format_ == Format::Tsv || format_ == Format::Csv)
        out_ << HeaderLine(format_, RowCellsOf({}, stations_));
    else if (format_ == Format::Json)
        out_ << "[";
}

void TableWriter::Row(const sunrise::SunRow& row)
{
    if (format_ == Format::Text) {
        out_ << sunrise::RowLine(row.cells).text << '\n';
        return;
    }
    std::string line = format_ == Format::Json ? (first_ ? "\n  " : ",\n  ") : "";
    AppendColumns(line, format_, RowCellsOf(row, stations_));
    if (format_ != Format::Json)
        line += '\n';
    out_ << line;
    first_ = false;
}

void TableWriter::End()
{
    // With no row the bracket is still open on its line and the result is "[]"; otherwise the last
    // row's line has to be ended first.
    if (format_ == Format::Json)
        out_ << (first_ ? "]\n" : "\n]\n");
}

void GridWriter::Begin()
{
    if (words_)
        return;
    if (format_ == Format::Tsv || format_ == Format::Csv)
        out_ << HeaderLine(format_, GridCells({}, format_, units_, path_));
    else if (format_ == Format::Json && many_)
        out_ << "[\n";
}

void GridWriter::Record(const std::string& record)
{
    // The member string is reused from record to record, and the whole line goes out in one write.
    line_.clear();
    if (format_ == Format::Json && many_ && !words_)
        line_ = first_ ? "  " : ", ";
    line_ += record;
    line_ += '\n';
    out_ << line_;
    first_ = false;
}

void GridWriter::Result(const GridResult& result)
{
    std::string record;
    if (words_ || format_ == Format::Text) {
        // One line whatever the texts hold; an error begins with a word, never a number.
        if (!result.error.empty())
            record = "error: " + layout::WithoutControls(result.error);
        else if (words_)
            record = layout::WithoutControls(result.spoken);
        else
            record = layout::WithoutControls(TextAnswer(result));
    } else {
        AppendColumns(record, format_, GridCells(result, format_, units_, path_));
    }
    Record(record);
}

// "41 7744", "221 32196" or "41 7744 221 32196", as --path asks, in the unit asked for.
std::string GridWriter::TextAnswer(const GridResult& result) const
{
    const std::string shortPath = result.bearing + ' ' + result.distanceInUnit;
    const std::string longPath = result.longBearing + ' ' + result.longDistanceInUnit;
    switch (path_) {
    case PathChoice::Short: return shortPath;
    case PathChoice::Long: return longPath;
    case PathChoice::Both: return shortPath + ' ' + longPath;
    }
    return shortPath;
}

// Goes through Record so that a JSON null gets its comma and counts as the first record where it
// is one. In TSV and CSV the line is empty, without separators.
void GridWriter::Blank()
{
    Record(format_ == Format::Json && !words_ ? "null" : "");
}

void GridWriter::End()
{
    // Record has already ended its line, so the bracket needs no line break before it, unlike in
    // the table.
    if (format_ == Format::Json && many_ && !words_)
        out_ << "]\n";
}

}  // namespace cli

namespace cli {

void WriteLocator(std::ostream& out, Format format, bool words, const std::vector<std::string>& position,
                  const std::string& locator)
{
    if (words || format == Format::Text) {
        out << (words ? "Locator " : "") << locator << '\n';
        return;
    }
    const std::vector<Cell> cells{
        {"latitude", position.at(0), Column::Text}, {"longitude", position.at(1), Column::Text},
        {"locator", locator, Column::Text}};
    if (format != Format::Json)
        out << HeaderLine(format, cells);
    std::string record;
    AppendColumns(record, format, cells);
    out << record << '\n';
}

}  // namespace cli
