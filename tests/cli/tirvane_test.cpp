// The command line run in-process: for the same texts it answers what the cores' "Calculate"
// gives over the window's fields, rows, results and error messages alike.

#include "cli/tirvane.h"

#include <gtest/gtest.h>

#include "platform/runtime/utc_clock.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "cli/windows_in_memory.h"
#include "platform/layout/click_guard.h"
#include "tests/support/recording_fields.h"

namespace {

using grid::GridField;
using sunrise::SunField;

struct Answer {
    std::string out, err;
    int status;
};

// Hands the command line string streams for all three channels, so that output, errors and status
// can be compared separately. An omitted input is an empty stream.
Answer RunTirvaneWith(const std::vector<std::string>& args, const std::string& input = {}, char separator = '.')
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunTirvane(args, in, out, err, separator);
    return {out.str(), err.str(), status};
}

// Every row ends with a newline, the last one too, so an empty list gives an empty text and not a
// blank line.
std::string Lines(const std::vector<std::string>& rows)
{
    std::string text;
    for (const auto& row : rows)
        text += row + '\n';
    return text;
}

// One click to compare: only the options that differ from the window's defaults are listed, and
// the reason is printed when the case fails.
struct TableCase {
    const char* why;
    std::vector<std::pair<std::string, std::string>> options;  // option, text
    char separator = '.';
};

// Looks the field up in the command's own option table, so the test fills the same field that the
// option stands for. An unknown option, or one that is not a table field, throws, which shows a
// mistake in the case list.
SunField FieldOf(const std::string& option)
{
    const cli::OptionRow* row = cli::FindOption(option);
    if (!row || row->kind != cli::OptionKind::TableField)
        throw std::invalid_argument(option);
    return row->field;
}

TEST(TirvaneTable, AnswersAsTheCoresCalculateOverTheWindowsFields)
{
    const TableCase cases[] = {
        {"the window's default texts", {}},
        {"southern station A, eastern station B", {{"--lat-a", "-33.87"}, {"--lon-a", "-151.21"}, {"--lon-b", "-18.1"}}},
        {"a leap year's February 29", {{"--month", "2"}, {"--day", "29"}, {"--year", "2004"}}},
        {"a day beyond its month rolls over", {{"--month", "4"}, {"--day", "31"}}},
        {"hexadecimal integers", {{"--month", "$A"}, {"--day", "0x1F"}, {"--year", "x7D0"}}},
        {"a run stopped by the midnight sun", {{"--lat-b", "66.9"}, {"--month", "6"}, {"--day", "1"}}},
        {"a comma separator", {{"--lat-a", "33,01"}, {"--lon-a", "96,892"}, {"--lat-b", "-43,83"}, {"--lon-b", "176,5"}}, ','},
        {"a latitude that does not convert", {{"--lat-a", "north"}}},
        {"a year that does not convert", {{"--year", "2002 "}}},
        {"an overflow while converting", {{"--lon-b", "-1e4000"}}},
        {"an exponent too large to read", {{"--lon-b", "1e5000"}}},
    };
    // The program's clock on the window's default day: a date not given is today's.
    runtime::SetUtcClock([] { return std::int64_t{1013774400}; });  // 2002-02-15 12:00 UTC
    for (const auto& c : cases) {
        std::vector<std::string> args = {"table"};
        testsupport::SunWindowFields fields;
        fields.recording = false;
        for (const auto& [option, text] : c.options) {
            args.push_back(option);
            args.push_back(text);
            fields.texts[FieldOf(option)] = text;
        }
        const auto error = layout::RunClickHandler(
            [&fields](char separator) { sunrise::RunSunTableCalculate(fields, separator); }, c.separator);
        const Answer answer = RunTirvaneWith(args, {}, c.separator);
        EXPECT_EQ(answer.out, Lines(fields.rows)) << c.why;
        EXPECT_EQ(answer.err, error ? "tirvane: " + runtime::ErrorBoxText(*error) + "\n" : "") << c.why;
        EXPECT_EQ(answer.status, error ? 1 : 0) << c.why;
    }
    runtime::SetUtcClock({});
}

TEST(TirvaneGrid, AnswersAsTheCoresCalculateOverTheWindowsFields)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"EM13NA", "JO01UB"}, {"JO01UB", "EM13NA"}, {"AA00AA", "RR99XX"}, {"FN31", "PM95"}, {"KP20LE", "KP20LF"},
        {"RR99XX", "AA00AA"}, {"IO91WM", "QF56OD"}, {"JJ00AA", "JJ00AA"}, {"A", "BB"}, {"CR09TX", "LA00TA"},
    };
    // The expected batch answer is put together from the single clicks, so the batch cannot differ
    // from them in any line.
    std::string batch, expected, expectedErrors;
    int line = 0;
    for (const auto& [first, second] : pairs) {
        testsupport::GridWindowFields fields(first, second);
        fields.recording = false;
        const auto error = layout::RunClickHandler(
            [&fields](char separator) { grid::RunGridCalculate(fields, separator); }, '.');
        const Answer answer = RunTirvaneWith({"grid", "--", first, second});
        // Edit3 holds the bearing and Edit8 the distance: EM13NA to JO01UB expects the line "41
        // 7744".
        const std::string results = fields.texts[GridField::Edit3] + " " + fields.texts[GridField::Edit8] + "\n";
        EXPECT_EQ(answer.out, error ? "" : results) << first << " " << second;
        EXPECT_EQ(answer.err, error ? "tirvane: " + runtime::ErrorBoxText(*error) + "\n" : "") << first << " " << second;
        batch += std::string(first) + " " + second + "\n";
        ++line;
        if (error) {
            expectedErrors += "tirvane: line " + std::to_string(line) + ": " + runtime::ErrorBoxText(*error) + "\n";
            expected += "error: " + runtime::ErrorBoxText(*error) + "\n";
        } else {
            expected += results;
        }
    }
    // The same pairs in one batch: each line as its own window's one Calculate, each answered
    // in its place.
    const Answer answer = RunTirvaneWith({"grid", "-"}, batch);
    EXPECT_EQ(answer.out, expected);
    EXPECT_EQ(answer.err, expectedErrors);
}

// An output that takes nothing, as a full disk.
class RefusingOutput : public std::streambuf {
protected:
    // No buffer is set up, so the first character written already arrives here, and eof makes the
    // stream report a failure.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(TirvaneOutput, AFailedWriteIsToldAndStopsTheBatch)
{
    std::string pairs;
    // This is far more input than the first answer needs: a batch that read on to the end would
    // set eof, which the last check below would see.
    for (int i = 0; i < 100000; ++i)
        pairs += "EM13NA JO01UB\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"grid", "-"}, {"table"}, {"grid"}}) {
        std::istringstream in(pairs);
        RefusingOutput refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(cli::RunTirvane(args, in, out, err, '.'), cli::kExitError) << args[0];
        EXPECT_EQ(err.str(), "tirvane: write error: the output could not be written\n") << args[0];
        EXPECT_FALSE(in.eof()) << args[0] << ": read on after the write failed";
    }
}

TEST(WindowsInMemory, OpenWithTheWindowsDefaultTextsAndGoBackToThem)
{
    cli::DGrid1InMemory grid;
    const testsupport::GridWindowFields defaults;
    // The expected texts come from the same fields that the comparisons above start from, which
    // ties those to the defaults of the in-memory windows.
    for (const auto& [field, text] : defaults.texts)
        EXPECT_EQ(grid.Fields()[field].Text(), text);
    // One input and one result are changed, so that Reset has both kinds to restore. They are
    // written through the field map and read through the members, which shows that both reach the
    // same control.
    grid.Fields()[GridField::Edit4].Type("io91wm");
    grid.Fields()[GridField::Edit3].SetText("41");
    EXPECT_EQ(grid.Edit4->Text(), "IO91WM");
    grid.Reset();
    EXPECT_EQ(grid.Edit4->Text(), "EM13NA");
    EXPECT_EQ(grid.Edit3->Text(), "");

    cli::Form1InMemory table;
    const testsupport::SunWindowFields sunDefaults;
    for (const auto& [field, text] : sunDefaults.texts)
        EXPECT_EQ(table.Fields()[field].Text(), text);
    // Only the locator fields turn letters into capitals.
    table.Fields()[SunField::Edit2].Type("abc");
    EXPECT_EQ(table.Edit2->Text(), "abc");
}

}  // namespace
