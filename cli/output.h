#pragma once
// The answers as a script reads them: the table's rows and the grid results as the windows
// show them, in plain text, tab- or comma-separated columns with a header, or JSON with
// named members. Each writer writes one answer at a time, so a batch streams.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"

namespace cli {

// Almanor's table: the rows as the list shows them.
class TableWriter {
public:
    TableWriter(std::ostream& out, Format format) : out_(out), format_(format) {}
    void Begin();
    void Row(const std::string& row);
    void End();

private:
    std::ostream& out_;
    Format format_;
    bool first_ = true;
};

// Loxbear's results: the locators as their fields show them, the bearing and the distance
// as the result fields do.
struct GridResult {
    std::string from, to, bearing, distance;
};

class GridWriter {
public:
    // `many`: a batch, written as a JSON array; one pair is one JSON object.
    GridWriter(std::ostream& out, Format format, bool many) : out_(out), format_(format), many_(many) {}
    void Begin();
    void Result(const GridResult& result);
    void End();

private:
    std::ostream& out_;
    Format format_;
    bool many_;
    bool first_ = true;
    std::string line_;
};

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

}  // namespace cli
