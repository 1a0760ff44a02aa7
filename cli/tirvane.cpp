#include "tirvane.h"

#include <optional>
#include <string_view>

#include "application.h"
#include "grid/core/great_circle_map.h"
#include "grid/core/position_locator.h"
#include "grid/core/result_speech.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/utc_clock.h"
#include "command_line.h"
#include "file_streams.h"
#include "interrupt.h"
#include "output.h"
#include "platform/layout/utf8.h"
#include "platform/layout/capitals.h"
#include "sunrise/core/chart_subject.h"
#include "sunrise/core/common_hours.h"
#include "sunrise/core/day_night_chart.h"
#include "sunrise/core/row_speech.h"
#include "sunrise/core/run_calendar.h"
#include "tirvane_version.h"
#include "usage.h"
#include "windows_in_memory.h"

namespace cli {

namespace {

using grid::GridField;
using grid::GridOutcome;

// A message on standard error: whatever the texts it echoes, valid UTF-8 that cannot drive
// the terminal.
void Complain(std::ostream& err, std::string_view message)
{
    err << "tirvane: " << layout::WithoutControls(message) << '\n';
}

// The stations given by their locators (--grid-a, --grid-b) as Loxbear decodes them: the
// locators typed into its fields, the coordinate texts of its hidden fields (latitude and
// west-positive longitude, as Almanor takes them) typed into Almanor's. The error's words
// when Loxbear refuses a locator.
std::optional<std::string> TypeLocatorStations(const Request& request, Application& application,
                                               const almanor::Form1FieldControls<Kit>& table)
{
    const auto& [locatorA, locatorB] = request.stationLocators;
    if (!locatorA && !locatorB)
        return std::nullopt;
    DGrid1InMemory window;
    const auto& fields = window.Fields();
    if (locatorA)
        fields[GridField::Edit4].Type(*locatorA);
    if (locatorB)
        fields[GridField::Edit7].Type(*locatorB);
    std::optional<grid::CoordinateQuad> quad;
    const bool ran = application.HandleClick([&](char decimalSeparator) {
        layout::WindowFields<Kit, GridField, grid::GridFields> view(fields, layout::TextEncoding::CodePage1252);
        quad = grid::RunCoordinateRoundTrip(view, decimalSeparator);
    });
    if (!ran)
        return application.TakeError();
    if (!quad) {
        const Station refused = fields[GridField::Edit4].Text() == grid::TooLongText ? Station::A : Station::B;
        for (const auto& option : kOptions)
            if (option.kind == OptionKind::Locator && option.station == refused)
                return std::string(option.name) + ": " + grid::TooLongText;
        return std::string(grid::TooLongText);
    }
    using sunrise::SunField;
    if (locatorA) {
        table[SunField::Edit2].Type(fields[GridField::Edit5].Text());
        table[SunField::Edit1].Type(fields[GridField::Edit6].Text());
    }
    if (locatorB) {
        table[SunField::Edit11].Type(fields[GridField::Edit1].Text());
        table[SunField::Edit10].Type(fields[GridField::Edit2].Text());
    }
    return std::nullopt;
}

// The table's fields as the command line gives them: the stations (by their locators where
// given); a date field not given is today's in UTC, as Today writes it; the others hold the
// window's default texts. What refused a locator, if one did.
std::optional<std::string> TypeTableFields(const Request& request, Application& application, Form1InMemory& window)
{
    if (auto refused = TypeLocatorStations(request, application, window.Fields()))
        return refused;
    const runtime::UtcDate today = runtime::TodayUtc();
    window.Fields()[sunrise::SunField::Edit4].Type(runtime::IntegerText(today.month));
    window.Fields()[sunrise::SunField::Edit5].Type(runtime::IntegerText(today.day));
    window.Fields()[sunrise::SunField::Edit9].Type(runtime::IntegerText(today.year));
    for (const auto& [field, text] : request.tableFields)
        window.Fields()[field].Type(text);
    return std::nullopt;
}

// Almanor's one "Calculate" over the texts given: the rows it listed (also those before a
// fault during the run), then the error box's words if it ended in one.
int RunTable(const Request& request, Application& application, std::ostream& out, std::ostream& err)
{
    Form1InMemory window;
    if (const auto refused = TypeTableFields(request, application, window)) {
        Complain(err, *refused);
        return kExitError;
    }
    const auto summary = almanor::Calculate(window, window.Fields());
    const auto& rows = window.ListBox1->Rows();
    if (request.words) {
        if (summary)
            out << *summary << '\n';
        // What the two stations share, once there is a run to tell (also one a fault ended).
        if (summary || !window.Table.rows.empty())
            out << sunrise::CommonHoursSummary(window.Table.rows, sunrise::RunTwilight(window.Table), window.Table.end) << '\n';
        for (const auto& row : rows)
            out << row.spoken << '\n';
    } else if (request.format == Format::Svg || request.format == Format::Ics) {
        // The picture and the calendar also of a run a fault ended: the rows listed before
        // it. They name their stations (by their locators too, where they were given) and
        // dates.
        const auto& [locatorA, locatorB] = request.stationLocators;
        // A locator as Loxbear's field shows it once typed: in capitals.
        const auto shown = [](const std::optional<std::string>& locator) {
            return locator ? layout::Capitals(layout::ValidUtf8(*locator)) : std::string();
        };
        const std::array<std::string, 2> locators = {shown(locatorA), shown(locatorB)};
        const std::vector<sunrise::RowTwilight> twilight = sunrise::RunTwilight(window.Table);
        if (request.format == Format::Ics && window.Table.input) {
            out << sunrise::RunCalendar(
                {*window.Table.input, window.Table.rows, twilight, locators, runtime::UtcSecondsNow()});
        } else if (request.format == Format::Svg && (summary || !window.Table.rows.empty())) {
            sunrise::DayNightChart chart = sunrise::MakeDayNightChart(window.Table.rows, twilight, window.Table.end);
            if (window.Table.input)
                sunrise::NameChartSubject(chart, sunrise::RunSubject(*window.Table.input, window.Table.rows,
                                                                     application.DecimalSeparator(), locators));
            out << sunrise::DayNightChartSvg(chart);
        }
    } else {
        // With --twilight, the stations the run was computed for (a run whose fields did not
        // convert has no rows to go with them).
        const std::array<sunrise::Station, 2> stations =
            window.Table.input ? std::array<sunrise::Station, 2>{window.Table.input->stationA, window.Table.input->stationB}
                               : std::array<sunrise::Station, 2>{};
        TableWriter writer(out, request.format, request.twilight ? &stations : nullptr);
        writer.Begin();
        for (const auto& row : window.Table.rows)
            writer.Row(row);
        writer.End();
    }
    if (summary)
        return kExitOk;
    Complain(err, application.TakeError());
    return kExitError;
}

// Loxbear's window as a script drives it: the locators typed into a window as it opens,
// "Calculate" pressed, the results read.
class GridRun {
public:
    // What an answer is written with beyond the short path's bearing and distance: each
    // costs the batch time on every line, so only what the output shows is made.
    struct Parts {
        bool longPath = true;  // the long path's bearing and distance
        bool words = true;     // the sentence a screen reader is given
        bool stations = true;  // the stations' coordinates, for a map
    };
    // The parts the request's output shows.
    static Parts PartsFor(const Request& request)
    {
        Parts parts;
        parts.words = request.words;
        parts.longPath = AnswerShowsLongPath(request.format, request.words, request.path);
        parts.stations = request.format == Format::Svg;
        return parts;
    }

    GridRun(Application& application, grid::DistanceUnit units, Parts parts)
        : application_(application), units_(units), parts_(parts)
    {
    }

    // The answer, or what went wrong (`error`), for the locators given (null: the default).
    GridResult Calculate(const std::string* first, const std::string* second)
    {
        GridResult result = Type(first, second);
        const auto& fields = window_.Fields();
        // A freshly opened window has said nothing yet; its words are made only when asked for.
        grid::ResultSpeech speech;
        const loxbear::Click click = loxbear::Calculate(fields, parts_.words ? &speech : nullptr, *window_.Edit9);
        if (!click.outcome)
            result.error = application_.TakeError();
        // Named as the window names the field ("1st Grid"), with the words it writes there.
        else if (*click.outcome == GridOutcome::FirstLocatorTooLong)
            result.error = window_.Edit4->Layout().accessibleName + ": " + grid::TooLongText;
        else if (*click.outcome == GridOutcome::SecondLocatorTooLong)
            result.error = window_.Edit7->Layout().accessibleName + ": " + grid::TooLongText;
        if (!result.error.empty())
            return result;
        result.bearing = fields[GridField::Edit3].Text();
        result.distance = fields[GridField::Edit8].Text();
        // The long path and the other units from the same path, written as the window
        // writes its numbers; the words as the window says them, in the unit asked for.
        const grid::BothWays& path = *click.path;
        const char separator = application_.DecimalSeparator();
        result.path = path;
        const auto number = [separator](double value) { return runtime::GeneralNumberText(value, separator); };
        result.distanceInUnit = number(grid::DistanceIn(path.shortUnrounded.distanceKm, units_));
        if (parts_.stations) {
            const auto read = [&](GridField field) { return runtime::TextToFloat(fields[field].Text(), separator); };
            result.quad = {read(GridField::Edit5), read(GridField::Edit6), read(GridField::Edit1),
                           read(GridField::Edit2)};
        }
        if (parts_.longPath) {
            result.longBearing = number(path.longPath.bearing);
            result.longDistance = number(path.longPath.distance);
            result.longDistanceInUnit = number(grid::DistanceIn(path.longUnrounded.distanceKm, units_));
        }
        if (parts_.words) {
            const std::string_view unitWords = grid::UnitRow(units_).words;
            result.spoken = grid::ShortPathWords(result.bearing, result.distanceInUnit, unitWords) + "; " +
                            grid::LongPathWords(result.longBearing, result.longDistanceInUnit, unitWords) + ", " +
                            click.spoken.description;
        }
        return result;
    }

    // The locators as a freshly opened window shows them once typed, calculating nothing.
    GridResult Type(const std::string* first, const std::string* second)
    {
        window_.Reset();
        const auto& fields = window_.Fields();
        if (first)
            fields[GridField::Edit4].Type(*first);
        if (second)
            fields[GridField::Edit7].Type(*second);
        GridResult typed;
        typed.from = fields[GridField::Edit4].Text();
        typed.to = fields[GridField::Edit7].Text();
        return typed;
    }

private:
    Application& application_;
    grid::DistanceUnit units_;
    Parts parts_;
    DGrid1InMemory window_;
};

// The map of one pair, centred on the first locator, with the night of --time or now.
void WriteMap(std::ostream& out, const Request& request, const GridResult& result)
{
    grid::MapRequest map{result.quad, result.from, result.to, result.path,
                         request.mapTime.value_or(runtime::UtcSecondsNow()), !request.mapTime};
    out << grid::GreatCircleMapSvg(grid::MakeGreatCircleMap(map));
}

int RunGrid(const Request& request, Application& application, std::ostream& out, std::ostream& err)
{
    GridRun run(application, request.units, GridRun::PartsFor(request));
    if (request.format == Format::Svg) {
        const auto& locators = request.locators;
        const GridResult result =
            run.Calculate(locators.size() > 0 ? &locators[0] : nullptr, locators.size() > 1 ? &locators[1] : nullptr);
        if (!result.error.empty()) {
            Complain(err, result.error);
            return kExitError;
        }
        WriteMap(out, request, result);
        return kExitOk;
    }
    GridWriter writer(out, request.format, request.words, false, request.units, request.path);
    writer.Begin();
    const auto& locators = request.locators;
    const GridResult result =
        run.Calculate(locators.size() > 0 ? &locators[0] : nullptr, locators.size() > 1 ? &locators[1] : nullptr);
    if (result.error.empty())
        writer.Result(result);
    writer.End();
    if (result.error.empty())
        return kExitOk;
    Complain(err, result.error);
    return kExitError;
}

// The locators of one batch line: runs of spaces, tabs or commas between them.
std::vector<std::string> SplitPair(std::string_view line)
{
    std::vector<std::string> words;
    constexpr std::string_view kBetween = " \t,";
    std::size_t at = line.find_first_not_of(kBetween);
    while (at != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kBetween, at);
        words.emplace_back(line.substr(at, end == std::string_view::npos ? line.size() - at : end - at));
        at = end == std::string_view::npos ? end : line.find_first_not_of(kBetween, end);
    }
    return words;
}

// One line of input as files come: a UTF-8 byte-order mark before the first line is no
// part of it, and carriage returns before the line end (CR LF, CR CR LF) end it too.
bool ReadLine(std::istream& in, std::string& line, bool first)
{
    if (!std::getline(in, line))
        return false;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (first && line.rfind(kByteOrderMark, 0) == 0)
        line.erase(0, kByteOrderMark.size());
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// One line in, one answer out, in order, in constant memory: every line is answered, by its
// results, its error or (a blank line) a blank line. The answers so far reach the reader
// before the program waits for more input, so another program can converse with it. A
// failed write or Ctrl+C stops the reading.
int RunGridBatch(const Request& request, Application& application, std::istream& in, std::ostream& out,
                 std::ostream& err)
{
    GridRun run(application, request.units, GridRun::PartsFor(request));
    GridWriter writer(out, request.format, request.words, true, request.units, request.path);
    writer.Begin();
    std::string line;
    unsigned long lineNumber = 0;
    bool failed = false;
    while (out && !Interrupted()) {
        if (in.rdbuf()->in_avail() <= 0 && !out.flush())
            break;
        if (!ReadLine(in, line, lineNumber == 0) || Interrupted())
            break;
        ++lineNumber;
        const std::vector<std::string> pair = SplitPair(line);
        if (pair.empty()) {
            writer.Blank();
            continue;
        }
        GridResult result;
        if (pair.size() == 2) {
            result = run.Calculate(&pair[0], &pair[1]);
        } else {
            result = run.Type(&pair[0], pair.size() > 1 ? &pair[1] : nullptr);
            if (pair.size() == 1)
                result.to.clear();
            result.error = "expected two locators, found " + std::to_string(pair.size());
        }
        writer.Result(result);
        if (!result.error.empty()) {
            out.flush();  // the answers before it come first when both streams are read together
            Complain(err, "line " + std::to_string(lineNumber) + ": " + result.error);
            failed = true;
        }
    }
    writer.End();
    return failed ? kExitError : kExitOk;
}

// The sky at both stations now, from the table that starts today.
int RunNow(const Request& request, Application& application, std::ostream& out, std::ostream& err)
{
    Form1InMemory window;
    if (const auto refused = TypeTableFields(request, application, window)) {
        Complain(err, *refused);
        return kExitError;
    }
    if (!almanor::Calculate(window, window.Fields())) {
        Complain(err, application.TakeError());
        return kExitError;
    }
    const auto now = window.Table.input ? sunrise::SkyAt(*window.Table.input, window.Table.rows,
                                                         sunrise::RunTwilight(window.Table), runtime::UtcSecondsNow())
                                        : std::nullopt;
    if (!now) {
        Complain(err, "the sun neither rises nor sets at one of the stations today: there is no day and night to tell");
        return kExitError;
    }
    WriteSkyNow(out, request.words ? Format::Text : request.format, *now);
    return kExitOk;
}

// A position's Maidenhead locator, in the command line's conventions.
int RunLocator(const Request& request, char decimalSeparator, std::ostream& out, std::ostream& err)
{
    const grid::PositionLocator found =
        grid::LocatorOfPosition(request.position[0], request.position[1], request.locatorLength, decimalSeparator);
    if (!found.error.empty()) {
        Complain(err, found.error);
        return kExitError;
    }
    WriteLocator(out, request.format, request.words, request.position, found.locator);
    return kExitOk;
}

}  // namespace

int RunTirvane(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               char localeSeparator)
{
    const auto [request, usageError] = ParseCommandLine(args);
    if (!request) {
        Complain(err, usageError);
        err << UsageText() << "Try 'tirvane --help' for more.\n";
        return kExitUsage;
    }
    int status = kExitOk;
    switch (request->command) {
    case Command::Help:
        out << HelpText();
        break;
    case Command::Version:
        out << "tirvane " << TIRVANE_VERSION << '\n';
        break;
    case Command::Locator:
        status = RunLocator(*request, request->decimalSeparator.value_or(localeSeparator), out, err);
        break;
    case Command::Table:
    case Command::Grid:
    case Command::Now: {
        Application application(request->decimalSeparator.value_or(localeSeparator));
        application.SetTitle("tirvane");
        if (request->command == Command::Table)
            status = RunTable(*request, application, out, err);
        else if (request->command == Command::Now)
            status = RunNow(*request, application, out, err);
        else if (request->batch)
            status = RunGridBatch(*request, application, in, out, err);
        else
            status = RunGrid(*request, application, out, err);
        break;
    }
    }
    // Whole lines only: what was answered before Ctrl+C is written, then the status says it.
    out.flush();
    if (Interrupted())
        return kExitInterrupted;
    if (!out) {
        Complain(err, "write error: " + WriteFailure(out.rdbuf()));
        return kExitError;
    }
    return status;
}

}  // namespace cli
