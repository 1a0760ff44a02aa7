#pragma once
// What the command line says of itself: the short usage after a mistake, and --help. The
// option lines come from the table of options.

#include <string>

namespace cli {

std::string UsageText();
std::string HelpText();

}  // namespace cli
