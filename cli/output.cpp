/*
 * Writes table rows and grid results to a stream as plain text, TSV, CSV or JSON. Both writers
 * expect Begin, then one call per answer, then End; in between, first_ records whether anything
 * was written, which decides the JSON separators. For the column formats both go through
 * HeaderLine and AppendColumns, where values are matched to names by position and escaped for the
 * format.
 */
#include "output.h"

#include "platform/layout/utf8.h"

#include <array>
#include <cstdio>

namespace cli {

namespace {

// Paired by index with a row's cells: a changed order here would put values under the wrong names.
constexpr std::array<const char*, 6> kTableColumns = {
    "station_a_sunrise", "station_a_sunset", "date", "station_b_sunrise", "station_b_sunset", "day_number",
};
constexpr std::array<const char*, 5> kGridColumns = {"from", "to", "bearing_degrees", "distance_km", "error"};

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

// Appends one record without its line end, which the writers place differently. Names and column
// kinds matter only in JSON; the other formats go by position.
template <std::size_t N>
void AppendColumns(std::string& line, Format format, const std::array<const char*, N>& names,
                   const std::array<std::string_view, N>& values, const std::array<Column, N>& columns)
{
    for (std::size_t i = 0; i < N; ++i) {
        switch (format) {
        case Format::Text:  // each writer writes its own plain text
        case Format::Svg:   // the table's picture is written whole, not in columns
        case Format::Tsv:
            if (i)
                line += '\t';
            line += TsvField(values[i]);
            break;
        case Format::Csv:
            if (i)
                line += ',';
            line += CsvField(values[i]);
            break;
        case Format::Json:
            line += i ? ", " : "{";
            line += JsonString(names[i]);
            line += ": ";
            line += JsonValue(values[i], columns[i]);
            break;
        }
    }
    if (format == Format::Json)
        line += '}';
}

// Names are written unescaped, so they must hold no separator or quote. Every format but CSV gets
// tabs.
template <std::size_t N>
std::string HeaderLine(Format format, const std::array<const char*, N>& names)
{
    std::string line;
    for (std::size_t i = 0; i < N; ++i) {
        if (i)
            line += format == Format::Csv ? ',' : '\t';
        line += names[i];
    }
    return line + '\n';
}

}  // namespace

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
    // The JSON bracket gets no line break here because Row writes one before each record.
    if (format_ == Format::Tsv || format_ == Format::Csv)
        out_ << HeaderLine(format_, kTableColumns);
    else if (format_ == Format::Json)
        out_ << "[";
}

void TableWriter::Row(const sunrise::SunRow& row)
{
    if (format_ == Format::Text) {
        out_ << sunrise::RowLine(row.cells).text << '\n';
        return;
    }
    const sunrise::RowCells& columns = row.cells;
    static_assert(std::tuple_size_v<sunrise::RowCells> == kTableColumns.size());
    // The separator comes before the row, since it is not yet known whether another follows. Two
    // rows give "[", then "  {...}," and "  {...}" on their own lines, with no comma after the
    // last.
    std::string line = format_ == Format::Json ? (first_ ? "\n  " : ",\n  ") : "";
    AppendColumns<6>(line, format_, kTableColumns,
                     {columns[0], columns[1], columns[2], columns[3], columns[4], columns[5]},
                     {Column::Text, Column::Text, Column::Text, Column::Text, Column::Text, Column::Number});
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
    // Words override the format: no header, comma or bracket may mix with the spoken lines, so the
    // other methods test words_ as well.
    if (words_)
        return;
    if (format_ == Format::Tsv || format_ == Format::Csv)
        out_ << HeaderLine(format_, kGridColumns);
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
        else
            record = layout::WithoutControls(words_ ? result.spoken : result.bearing + ' ' + result.distance);
    } else {
        // In JSON an answer has null as its error, and empty bearing and distance become null too.
        // TSV and CSV keep all five columns, empty or not.
        AppendColumns<5>(record, format_, kGridColumns,
                         {result.from, result.to, result.bearing, result.distance, result.error},
                         {Column::Text, Column::Text, Column::Number, Column::Number, Column::Optional});
    }
    Record(record);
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
