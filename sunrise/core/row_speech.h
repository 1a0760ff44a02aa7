#pragma once
// The table as a screen reader says it: a row in words that a listener understands without
// the header lines, and the outcome of a run in one sentence. The drawn rows stay as they
// are; these are only what is spoken.

#include <cstddef>
#include <string>
#include <vector>

#include "row_text.h"

namespace sunrise {

// "February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset
// 06:58; day 46". A time of another shape than four digits is said as shown ("00-6").
std::string SpokenRowText(const SunRow& row);

// "February 15"; a month outside 1..12 as "month 13, day 15".
std::string SpokenDate(std::int32_t month, std::int32_t day);

// "32 rows, February 15 to March 18", "1 row, December 31", or "no rows".
std::string SpokenTableSummary(const std::vector<SunRow>& rows);

// After the table was copied: "32 rows copied", "1 row copied"; "no rows to copy" when the
// list is empty (the clipboard then keeps what it held).
std::string SpokenRowsCopied(std::size_t rowCount);

}  // namespace sunrise
