// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole compute command as the exact model gives it, for tests only: the
// texts read by their grammar into exact rationals, the iteration of
// exact_model.h, and the root's text from the exact decimal digits of the
// double. Written from the rules alone; it shares no code with the program.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace heron::reference {

// What a compute shows: the root's and the loop count's texts, or the
// message of its error (without the period the error box adds).
struct Answer {
  bool ok = false;
  std::string root;
  std::string count;
  std::string message;

  friend bool operator==(const Answer&, const Answer&) = default;
};

std::string ToString(const Answer& answer);

// The radicand text's value, exactly, with its sign (negative zero as
// `negative` with value 0); nullopt for a text the grammar refuses.
struct ReadValue {
  bool negative = false;
  mpq_class magnitude;
};
std::optional<ReadValue> ReadRadicandText(std::string_view text, std::string_view separator);

std::optional<std::int32_t> ReadPlacesText(std::string_view text);

// The general float text of a finite double with the separator.
std::string GeneralText(double value, std::string_view separator);

// The compute command on the two field texts; a run whose stopping test
// fails `max_loops` times counts as one that never ends.
Answer Compute(std::string_view radicand, std::string_view places, std::string_view separator,
               std::int32_t max_loops);

}  // namespace heron::reference
