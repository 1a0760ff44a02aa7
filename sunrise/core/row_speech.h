#pragma once
// The table as a screen reader says it: a row in words that a listener understands without
// the header lines, and the outcome of a run in one sentence. The drawn rows stay as they
// are; these are only what is spoken.

#include <cstddef>
#include <string>
#include <string_view>

namespace sunrise {

// "February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, sunset
// 06:58; day 46". A row not made of the six parts of a table row is spoken as it stands.
std::string SpokenRowText(std::string_view row);

// "32 rows, February 15 to March 18", "1 row, December 31", or "no rows".
std::string SpokenTableSummary(std::size_t rowCount, std::string_view firstRow, std::string_view lastRow);

// After the table was copied: "32 rows copied", "1 row copied"; "no rows to copy" when the
// list is empty (the clipboard then keeps what it held).
std::string SpokenRowsCopied(std::size_t rowCount);

}  // namespace sunrise
