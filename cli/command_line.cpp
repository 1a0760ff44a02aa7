#include "command_line.h"

#include "platform/runtime/utc_clock.h"

#include <algorithm>
#include <string_view>

namespace cli {

namespace {

std::optional<Format> FormatNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, Format> kFormats[] = {
        {"text", Format::Text}, {"tsv", Format::Tsv}, {"csv", Format::Csv}, {"json", Format::Json}, {"svg", Format::Svg},
        {"ics", Format::Ics}};
    for (const auto& [formatName, format] : kFormats)
        if (formatName == name)
            return format;
    return std::nullopt;
}

// "text, tsv, csv or json" from the option's choices.
std::string ChoicesInWords(std::string_view choices)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < choices.size();) {
        // The last word has no space after it, so npos is cut to the length; end + 1 then lies
        // past the text and ends the loop.
        const std::size_t end = std::min(choices.find(' ', at), choices.size());
        words.push_back(choices.substr(at, end - at));
        at = end + 1;
    }
    std::string said;
    for (std::size_t i = 0; i < words.size(); ++i)
        said += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return said;
}

// The commands by their words, with the bit the option table marks them by.
struct CommandRow {
    std::string_view word;
    Command command;
    unsigned bit;
};
constexpr CommandRow kCommands[] = {
    {"table", Command::Table, kForTable}, {"grid", Command::Grid, kForGrid}, {"locator", Command::Locator, kForLocator},
    {"now", Command::Now, kForNow}};

// "the grid command", "the table and grid commands": the commands that take an option.
std::string CommandsTaking(unsigned bits)
{
    std::vector<std::string_view> words;
    for (const auto& row : kCommands)
        if (bits & row.bit)
            words.push_back(row.word);
    std::string said;
    for (std::size_t i = 0; i < words.size(); ++i)
        said += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + std::string(words[i]);
    return "the " + said + (words.size() > 1 ? " commands" : " command");
}

// A negative number of degrees ("-33.87", "-.5"): an operand of the locator command, not an option.
bool LooksNegativeNumber(std::string_view arg)
{
    return arg.size() >= 2 && arg[0] == '-' && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.' || arg[1] == ',');
}

bool IsHemisphereLetter(char c)
{
    return std::string_view("NSEWnsew").find(c) != std::string_view::npos;
}

// A hemisphere letter written as a word of its own: "51.06 N".
bool IsHemisphereWord(std::string_view word)
{
    return word.size() == 1 && IsHemisphereLetter(word[0]);
}

// The locator command's operands as a latitude and a longitude: a hemisphere letter given
// as a word of its own joins the number before it ("51.06" "N" is "51.06 N").
std::vector<std::string> PositionWords(const std::vector<std::string>& operands)
{
    std::vector<std::string> position;
    for (const std::string& word : operands) {
        if (IsHemisphereWord(word) && !position.empty() && !position.back().empty() &&
            !IsHemisphereLetter(position.back().back()))
            position.back() += ' ' + word;
        else
            position.push_back(word);
    }
    return position;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    std::pair<std::optional<Request>, std::string> Parse()
    {
        std::string error = ParseAll();
        if (!error.empty())
            return {std::nullopt, error};
        return {request_, {}};
    }

private:
    std::string ParseAll()
    {
        bool commandSeen = false;
        bool optionsEnded = false;
        std::vector<std::string> operands;
        while (next_ < args_.size()) {
            const std::string& arg = args_[next_++];
            if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-' ||
                (commandSeen && command_ == Command::Locator && LooksNegativeNumber(arg))) {
                if (!commandSeen) {
                    const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                                  [&](const CommandRow& c) { return c.word == arg; });
                    if (row == std::end(kCommands))
                        return "unknown command '" + arg + "'";
                    command_ = row->command;
                    commandSeen = true;
                } else if (arg == "-" && !optionsEnded && operands.empty()) {
                    request_.batch = true;
                    operands.push_back(arg);
                } else {
                    operands.push_back(arg);
                }
                continue;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            const std::size_t equals = arg.find('=');
            std::optional<std::string> inlineValue;
            std::string name = arg;
            if (equals != std::string::npos && arg.rfind("--", 0) == 0) {
                name = arg.substr(0, equals);
                inlineValue = arg.substr(equals + 1);
            }
            std::string error = Option(name, inlineValue);
            if (!error.empty())
                return error;
        }
        if (help_ || version_) {
            request_.command = help_ ? Command::Help : Command::Version;
            return {};
        }
        if (!commandSeen)
            return "no command given";
        request_.command = command_;
        const unsigned commandBit =
            std::find_if(std::begin(kCommands), std::end(kCommands), [&](const CommandRow& c) {
                return c.command == command_;
            })->bit;
        for (const OptionRow* option : given_)
            if (!(option->commands & commandBit))
                return std::string(option->name) + " belongs to " + CommandsTaking(option->commands);
        for (const OptionRow* locator : given_)
            for (const OptionRow* field : given_)
                if (locator->kind == OptionKind::Locator && field->kind == OptionKind::TableField &&
                    field->station == locator->station)
                    return std::string(locator->name) + " gives the station's latitude and longitude: not with " +
                           std::string(field->name);
        if (request_.command == Command::Table && !operands.empty())
            return "table takes no operand: '" + operands.front() + "'";
        if (request_.command == Command::Now && !operands.empty())
            return "now takes no operand: '" + operands.front() + "'";
        if (request_.command == Command::Now && request_.format != Format::Text && request_.format != Format::Json)
            return "now writes text or json, not --format " + formatName_;
        if (request_.command == Command::Grid) {
            if (request_.batch && operands.size() > 1)
                return "grid - reads the locators from standard input and takes no other: '" + operands[1] + "'";
            if (operands.size() > 2)
                return "grid takes two locators at most: '" + operands[2] + "'";
            if (!request_.batch)
                request_.locators = operands;
        }
        if (request_.command == Command::Locator) {
            if (request_.batch)
                return "locator takes a latitude and a longitude, not standard input";
            request_.position = PositionWords(operands);
            if (request_.position.size() != 2)
                return "locator takes a latitude and a longitude, found " + std::to_string(request_.position.size()) +
                       " (a negative one as -33.87, or with a hemisphere letter: 33.87S)";
        }
        if (request_.twilight && (request_.format == Format::Text || request_.format == Format::Svg ||
                                  request_.format == Format::Ics || request_.words))
            return "--twilight adds columns: it goes with --format tsv, csv or json";
        if (request_.words && request_.format != Format::Text)
            return "--words writes words, not --format " + formatName_;
        if (request_.command != Command::Table && request_.command != Command::Grid && request_.format == Format::Svg)
            return "--format svg is the table's picture or the grid's map; locator writes text, tsv, csv or json";
        if (request_.command == Command::Grid && request_.format == Format::Svg && request_.batch)
            return "--format svg is one pair's map: grid - answers many pairs, in text, tsv, csv or json";
        if (request_.mapTime && request_.format != Format::Svg)
            return "--time is the moment of the map's night: it goes with --format svg";
        if (request_.command != Command::Table && request_.format == Format::Ics)
            return "--format ics is the table's calendar; grid and locator write text, tsv, csv or json";
        return {};
    }

    // An option and its value, which is the next argument as it stands ("--lat-a -43.83").
    std::string Option(const std::string& name, std::optional<std::string> value)
    {
        const OptionRow* option = FindOption(name);
        if (!option)
            return "unknown option '" + name + "'";
        if (option->value.empty()) {
            if (value)
                return name + " takes no value";
        } else if (!value) {
            if (next_ >= args_.size())
                return name + " needs a value" + (option->choices.empty() ? "" : ": " + ChoicesInWords(option->choices));
            value = args_[next_++];
        }
        given_.push_back(option);
        switch (option->kind) {
        case OptionKind::Help: help_ = true; break;
        case OptionKind::Version: version_ = true; break;
        case OptionKind::Words: request_.words = true; break;
        case OptionKind::Format: {
            const auto format = FormatNamed(*value);
            if (!format)
                return name + " is " + ChoicesInWords(option->choices) + ", not '" + *value + "'";
            request_.format = *format;
            formatName_ = *value;
            break;
        }
        case OptionKind::DecimalSeparator: {
            const auto ch = value->size() == 1 ? static_cast<unsigned char>((*value)[0]) : 0;
            if (ch <= ' ' || ch >= 0x7F)
                return name + " is one plain character, not '" + *value + "'";
            request_.decimalSeparator = static_cast<char>(ch);
            break;
        }
        case OptionKind::Twilight: request_.twilight = true; break;
        case OptionKind::Units: {
            const auto unit = grid::UnitOfSymbol(*value);
            if (!unit)
                return name + " is " + ChoicesInWords(option->choices) + ", not '" + *value + "'";
            request_.units = *unit;
            break;
        }
        case OptionKind::Path: {
            constexpr std::pair<std::string_view, PathChoice> kPaths[] = {
                {"short", PathChoice::Short}, {"long", PathChoice::Long}, {"both", PathChoice::Both}};
            const auto path = std::find_if(std::begin(kPaths), std::end(kPaths), [&](const auto& p) { return p.first == *value; });
            if (path == std::end(kPaths))
                return name + " is " + ChoicesInWords(option->choices) + ", not '" + *value + "'";
            request_.path = path->second;
            break;
        }
        case OptionKind::MapTime:
            request_.mapTime = runtime::ParseUtcTime(*value);
            if (!request_.mapTime)
                return name + " is a UTC time such as 2027-01-02T22:14Z or 2027-01-02, not '" + *value + "'";
            break;
        case OptionKind::LocatorLength:
            if (*value != "4" && *value != "6" && *value != "8")
                return name + " is " + ChoicesInWords(option->choices) + ", not '" + *value + "'";
            request_.locatorLength = (*value)[0] - '0';
            break;
        case OptionKind::TableField: request_.tableFields.emplace_back(option->field, *value); break;
        case OptionKind::Locator:
            request_.stationLocators[option->station == Station::A ? 0 : 1] = *value;
            break;
        case OptionKind::EndOfOptions: break;  // never looked up
        }
        return {};
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    Request request_;
    Command command_ = Command::Help;
    bool help_ = false;
    bool version_ = false;
    std::string formatName_;
    std::vector<const OptionRow*> given_;
};

}  // namespace

std::pair<std::optional<Request>, std::string> ParseCommandLine(const std::vector<std::string>& args)
{
    return Parser(args).Parse();
}

}  // namespace cli
