#include "command_line.h"

#include <array>
#include <string_view>

namespace cli {

namespace {

using sunrise::SunField;

struct FieldOption {
    std::string_view name;
    SunField field;
};

// Almanor's fields by the names a script gives them.
constexpr std::array<FieldOption, 7> kTableOptions = {{
    {"--lat-a", SunField::Edit2},
    {"--lon-a", SunField::Edit1},
    {"--lat-b", SunField::Edit11},
    {"--lon-b", SunField::Edit10},
    {"--month", SunField::Edit4},
    {"--day", SunField::Edit5},
    {"--year", SunField::Edit9},
}};

std::optional<Format> FormatNamed(std::string_view name)
{
    if (name == "text")
        return Format::Text;
    if (name == "tsv")
        return Format::Tsv;
    if (name == "csv")
        return Format::Csv;
    if (name == "json")
        return Format::Json;
    return std::nullopt;
}

const FieldOption* TableOptionNamed(std::string_view name)
{
    for (const auto& option : kTableOptions)
        if (option.name == name)
            return &option;
    return nullptr;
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
            if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-') {
                if (!commandSeen) {
                    if (arg == "table")
                        command_ = Command::Table;
                    else if (arg == "grid")
                        command_ = Command::Grid;
                    else
                        return "unknown command '" + arg + "'";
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
            const std::string name = arg.substr(0, equals);
            std::optional<std::string> inlineValue;
            if (equals != std::string::npos && name.rfind("--", 0) == 0)
                inlineValue = arg.substr(equals + 1);
            std::string error = Option(inlineValue ? name : arg, inlineValue);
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
        if (request_.command == Command::Table && !operands.empty())
            return "table takes no operand: '" + operands.front() + "'";
        if (request_.command == Command::Grid) {
            if (request_.batch && operands.size() > 1)
                return "grid - reads the locators from standard input and takes no other: '" + operands[1] + "'";
            if (operands.size() > 2)
                return "grid takes two locators at most: '" + operands[2] + "'";
            if (!request_.batch)
                request_.locators = operands;
        }
        if (!request_.tableFields.empty() && request_.command != Command::Table)
            return "the station and date options belong to the table command";
        if (request_.words && request_.format != Format::Text)
            return "--words writes words, not --format " + formatName_;
        return {};
    }

    // An option and its value, which is the next argument as it stands ("--lat-a -43.83").
    std::string Option(const std::string& name, std::optional<std::string> value)
    {
        const auto takeValue = [&]() -> bool {
            if (value)
                return true;
            if (next_ >= args_.size())
                return false;
            value = args_[next_++];
            return true;
        };
        if (name == "--help" || name == "-h") {
            if (value)
                return name + " takes no value";
            help_ = true;
            return {};
        }
        if (name == "--version") {
            if (value)
                return name + " takes no value";
            version_ = true;
            return {};
        }
        if (name == "--words") {
            if (value)
                return name + " takes no value";
            request_.words = true;
            return {};
        }
        if (name == "--format") {
            if (!takeValue())
                return name + " needs a value: text, tsv, csv or json";
            const auto format = FormatNamed(*value);
            if (!format)
                return "--format is text, tsv, csv or json, not '" + *value + "'";
            request_.format = *format;
            formatName_ = *value;
            return {};
        }
        if (name == "--decimal-separator") {
            if (!takeValue())
                return name + " needs one character";
            const auto ch = value->size() == 1 ? static_cast<unsigned char>((*value)[0]) : 0;
            if (ch <= ' ' || ch >= 0x7F)
                return "--decimal-separator is one plain character, not '" + *value + "'";
            request_.decimalSeparator = static_cast<char>(ch);
            return {};
        }
        if (const FieldOption* field = TableOptionNamed(name)) {
            if (!takeValue())
                return name + " needs a value";
            request_.tableFields.emplace_back(field->field, *value);
            return {};
        }
        return "unknown option '" + name + "'";
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    Request request_;
    Command command_ = Command::Help;
    bool help_ = false;
    bool version_ = false;
    std::string formatName_;
};

}  // namespace

std::pair<std::optional<Request>, std::string> ParseCommandLine(const std::vector<std::string>& args)
{
    return Parser(args).Parse();
}

}  // namespace cli
