#pragma once
// GNU MPFR's results for the operations the software extended type's integer quick path
// also computes: what the quick path falls back on, and what tests compare it with.

#include <cstdint>

#include "extended_integer.h"
#include "software_extended.h"

namespace runtime::reference {

Extended Add(const Extended& a, const Extended& b);
Extended Subtract(const Extended& a, const Extended& b);
Extended Multiply(const Extended& a, const Extended& b);
Extended Quotient(const Extended& a, const Extended& b);
Extended FromDouble(double v);
Extended FromSigned(std::int64_t v);
Extended FromUnsigned(std::uint64_t v);
double ToDouble(const Extended& x);
Extended Truncated(const Extended& x);
Extended Sine(const Extended& x);
Extended Cosine(const Extended& x);
Extended Tangent(const Extended& x);
Extended SquareRoot(const Extended& x);
Extended ArcTangent(const Extended& x);
// A C number text, decimal or hexadecimal.
Extended Parse(const char* text);
// How many operations on this thread MPFR has computed because the quick path gave none.
std::uint64_t Fallbacks();
// Sends this thread's sines, cosines, tangents, arctangents and square roots through MPFR
// (`on`) or back through the quick path first, so tests can hold the fallback to the same
// results everywhere, not only where the quick path declines.
void ForceFallback(bool on);
#if TIRVANE_QUICK_PATH
// atan(j/16) for j = 0 to 16 in units of 2^-126, cut off: the quick path's table, made once.
const integer::ArcTangents& ArcTangentTable();
#endif
// -1, 0 or 1 as `a` is below, equal to or above `b`; 2 when a NaN leaves them unordered.
int Order(const Extended& a, const Extended& b);

}  // namespace runtime::reference
