#pragma once
// The command line's whole run: the words parsed, the windows' fields filled from them, the
// windows' own "Calculate" run, the answers written. Free of the process (its arguments,
// streams and the locale's decimal symbol are handed in), so tests run it in-process too.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "interrupt.h"

namespace cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;  // an error box's words, "too long!", a bad batch line, a failed write
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = kInterruptedStatus;  // Ctrl+C

// `args` without the program's name; `localeSeparator` is the locale's decimal symbol, used
// unless --decimal-separator names another.
int RunTirvane(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
               char localeSeparator);

}  // namespace cli
