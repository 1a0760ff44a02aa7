#include "options.h"

#include <algorithm>

#include "platform/layout/form_layout.h"
#include "platform/memoryforms/kit.h"
#include "sunrise/app/form1_description.h"

namespace cli {

namespace {

// Almanor's description of the field: its default text, its name and its convention.
const layout::ControlLayout& FieldLayout(sunrise::SunField field)
{
    // Built on the first call and kept, since the references returned below point into it.
    static const auto description = almanor::DescribeForm1<memoryforms::Kit>();
    for (const auto& row : description.controls)
        if (row.field == field)
            return row.layout;
    throw layout::FormDescriptionError("no field in Almanor's window for an option");
}

std::string HelpOf(const OptionRow& option)
{
    if (option.kind != OptionKind::TableField)
        return std::string(option.help);
    const layout::ControlLayout& field = FieldLayout(option.field);
    std::string help = field.accessibleName;
    if (!option.help.empty())
        help += ' ' + std::string(option.help);
    if (!field.accessibleDescription.empty())
        help += ", " + field.accessibleDescription;
    return help + " (default " + (option.today ? std::string("today's in UTC") : field.text) + ")";
}

// `text` broken into lines of at most `width` characters after an indent of `indent`
// spaces, the first line's indent already written.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width)
{
    std::string lines;
    std::size_t column = indent;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::size_t length = end - at;
        // The width counts the indent: from column 80 a word of 9 characters still fits in 90, one
        // of 10 does not. An overlong word stays whole, and testing column > indent keeps it from
        // leaving an empty line before it.
        if (column > indent && column + 1 + length > width) {
            lines += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            lines += ' ';
            ++column;
        }
        lines.append(text, at, length);
        column += length;
        at = end + 1;
    }
    return lines + '\n';
}

}  // namespace

const OptionRow* FindOption(std::string_view name)
{
    // An empty short name is not compared, or an empty `name` would match the first option without
    // one.
    for (const auto& option : kOptions)
        if (option.kind != OptionKind::EndOfOptions && (option.name == name || (!option.shortName.empty() && option.shortName == name)))
            return &option;
    return nullptr;
}

std::string DefaultText(const OptionRow& option)
{
    return option.kind == OptionKind::TableField ? FieldLayout(option.field).text : std::string();
}

bool ListedUnder(const OptionRow& option, unsigned commands)
{
    if (commands == kForAll)
        return option.commands == kForAll;
    return (option.commands & commands) != 0 && option.commands != kForAll;
}

std::string OptionLines(unsigned commands)
{
    constexpr std::size_t kHelpColumn = 26;
    constexpr std::size_t kWidth = 90;
    std::string lines;
    for (const auto& option : kOptions) {
        if (!ListedUnder(option, commands))
            continue;
        std::string names = "  " + std::string(option.name);
        if (!option.value.empty())
            names += ' ' + std::string(option.value);
        if (!option.shortName.empty())
            names += ", " + std::string(option.shortName);
        names.resize(std::max(names.size() + 2, kHelpColumn), ' ');
        lines += names + Wrapped(HelpOf(option), names.size(), kWidth);
    }
    return lines;
}

}  // namespace cli
