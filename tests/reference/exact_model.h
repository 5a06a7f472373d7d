// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An exact reference for the precision model, for tests only: rational
// arithmetic that rounds every operation to a 64-bit significand and every
// stored value to a double (gradual underflow), both to nearest with ties to
// even. It shares no code with the program and needs no 80-bit type.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace heron::reference {

// The double nearest `value`, or nullopt when its magnitude rounds beyond the
// double range.
std::optional<double> StoreDouble(const mpq_class& value);

mpq_class Extended(const mpq_class& exact);  // rounded to 64 bits

// A positive value rounded to 64 bits, as significand * 2^exponent with a
// significand of exactly 64 bits.
struct Rounded64 {
  mpz_class significand;
  long exponent;
};
Rounded64 To64Bits(const mpq_class& positive);

enum class Outcome { kRoot, kZeroDivide, kOverflow, kInvalidOp, kNoConvergence };

struct Result {
  Outcome outcome;
  double root = 0;
  std::int32_t loops = 0;
};

// The Heron iteration and rounding, step by step as the model says. It stops
// with kNoConvergence after `max_loops` loops whose test failed. Each loop's
// sides x and y go to `sides` when it is given.
Result HeronRoot(double radicand, std::int32_t places, std::int32_t max_loops,
                 std::vector<std::pair<double, double>>* sides = nullptr);

// The same from other sides x0 and y0; y0 none for radicand : x0, rounded
// as the model rounds a quotient.
Result HeronRootFrom(double radicand, double x0, std::optional<double> y0, std::int32_t places,
                     std::int32_t max_loops, std::vector<std::pair<double, double>>* sides = nullptr);

// The significant digits that `side` shares with the root of `radicand`, as
// the lesson view counts them, from the root to `digits` decimal digits:
// the largest k up to 17 with |side - root| <= 5 * 10^(e - k).
std::optional<int> CorrectDigits(double radicand, double side, int digits);

std::string ToString(const Result& result);

}  // namespace heron::reference
