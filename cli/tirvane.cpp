#include "tirvane.h"

#include <optional>
#include <string_view>

#include "application.h"
#include "command_line.h"
#include "output.h"
#include "sunrise/core/row_speech.h"
#include "tirvane_version.h"
#include "usage.h"
#include "windows_in_memory.h"

namespace cli {

namespace {

constexpr const char* kProgram = "tirvane: ";

using grid::GridField;
using grid::GridOutcome;

// Almanor's one "Calculate" over the texts given: the rows it listed (also those before a
// fault during the run), then the error box's words if it ended in one.
int RunTable(const Request& request, Application& application, std::ostream& out, std::ostream& err)
{
    Form1InMemory window;
    for (const auto& [field, text] : request.tableFields)
        window.Fields()[field].Type(text);
    const auto summary = almanor::Calculate(window, window.Fields());
    const auto& rows = window.ListBox1->Rows();
    if (request.words) {
        if (summary)
            out << *summary << '\n';
        for (const auto& row : rows)
            out << row.spoken << '\n';
    } else {
        TableWriter writer(out, request.format);
        writer.Begin();
        for (const auto& row : rows)
            writer.Row(row.text);
        writer.End();
    }
    if (summary)
        return kExitOk;
    err << kProgram << application.TakeError() << '\n';
    return kExitError;
}

// Loxbear's window as a script drives it: the locators typed into a window as it opens,
// "Calculate" pressed, the results read.
class GridRun {
public:
    GridRun(const Request& request, Application& application, std::ostream& out)
        : request_(request), application_(application), out_(out), writer_(out, request.format, request.batch)
    {
    }

    void Begin()
    {
        if (!request_.words)
            writer_.Begin();
    }
    void End()
    {
        if (!request_.words)
            writer_.End();
    }

    // The message of what went wrong, or nothing when the results were written.
    std::optional<std::string> Calculate(const std::string* first, const std::string* second)
    {
        window_.Reset();
        const auto& fields = window_.Fields();
        if (first)
            fields[GridField::Edit4].Type(*first);
        if (second)
            fields[GridField::Edit7].Type(*second);
        const GridResult shown{fields[GridField::Edit4].Text(), fields[GridField::Edit7].Text(), {}, {}};
        grid::ResultSpeech speech;  // a freshly opened window has said nothing yet
        const loxbear::Click click = loxbear::Calculate(fields, speech);
        if (!click.outcome)
            return application_.TakeError();
        // Named as the window names the field ("1st Grid"), with the words it writes there.
        if (*click.outcome == GridOutcome::FirstLocatorTooLong)
            return window_.Edit4->Layout().accessibleName + ": " + grid::TooLongText;
        if (*click.outcome == GridOutcome::SecondLocatorTooLong)
            return window_.Edit7->Layout().accessibleName + ": " + grid::TooLongText;
        if (request_.words) {
            out_ << click.spoken.announcement << ", " << click.spoken.description << '\n';
        } else {
            GridResult result = shown;
            result.bearing = fields[GridField::Edit3].Text();
            result.distance = fields[GridField::Edit8].Text();
            writer_.Result(result);
        }
        return std::nullopt;
    }

private:
    const Request& request_;
    Application& application_;
    std::ostream& out_;
    GridWriter writer_;
    DGrid1InMemory window_;
};

int RunGrid(const Request& request, Application& application, std::ostream& out, std::ostream& err)
{
    GridRun run(request, application, out);
    run.Begin();
    const auto& locators = request.locators;
    const auto error = run.Calculate(locators.size() > 0 ? &locators[0] : nullptr,
                                     locators.size() > 1 ? &locators[1] : nullptr);
    run.End();
    if (!error)
        return kExitOk;
    err << kProgram << *error << '\n';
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

// One line in, one answer out, in order, in constant memory. The answers so far reach the
// reader before the program waits for more input, so another program can converse with it.
int RunGridBatch(const Request& request, Application& application, std::istream& in, std::ostream& out,
                 std::ostream& err)
{
    GridRun run(request, application, out);
    run.Begin();
    std::string line;
    unsigned long lineNumber = 0;
    bool failed = false;
    while (true) {
        if (in.rdbuf()->in_avail() <= 0)
            out.flush();
        if (!std::getline(in, line))
            break;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> pair = SplitPair(line);
        if (pair.empty())
            continue;
        std::optional<std::string> error;
        if (pair.size() != 2)
            error = "expected two locators, found " + std::to_string(pair.size());
        else
            error = run.Calculate(&pair[0], &pair[1]);
        if (error) {
            out.flush();  // the answers before it come first when both streams are read together
            err << kProgram << "line " << lineNumber << ": " << *error << '\n';
            failed = true;
        }
    }
    run.End();
    return failed ? kExitError : kExitOk;
}

}  // namespace

int RunTirvane(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               char localeSeparator)
{
    const auto [request, usageError] = ParseCommandLine(args);
    if (!request) {
        err << kProgram << usageError << '\n' << kUsage << "Try 'tirvane --help' for more.\n";
        return kExitUsage;
    }
    switch (request->command) {
    case Command::Help:
        out << kUsage << '\n' << kHelp;
        return kExitOk;
    case Command::Version:
        out << "tirvane " << TIRVANE_VERSION << '\n';
        return kExitOk;
    case Command::Table:
    case Command::Grid:
        break;
    }
    Application application(request->decimalSeparator.value_or(localeSeparator));
    application.SetTitle("tirvane");
    if (request->command == Command::Table)
        return RunTable(*request, application, out, err);
    if (request->batch)
        return RunGridBatch(*request, application, in, out, err);
    return RunGrid(*request, application, out, err);
}

}  // namespace cli
