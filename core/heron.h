// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace heron {

struct HeronResult {
  double root;         // the root, rounded to the places
  std::int32_t loops;  // the loops the iteration took, at least 1
};

// Called every kProgressInterval loops with the loop count so far; returning
// false stops the run with EAbort.
using Progress = std::function<bool(std::int32_t loops)>;

inline constexpr std::int32_t kProgressInterval = 1 << 20;

struct HeronOptions {
  // The loop count never passes this; reaching it without success raises
  // ENoConvergence.
  std::int32_t max_loops = std::numeric_limits<std::int32_t>::max();
  Progress progress;
};

// The square root of `radicand` by Heron's method, rounded to `places`
// decimal places (0 and below mean a whole number). Raises EZeroDivide,
// EOverflow or EInvalidOp where an operation fails, ENoConvergence when the
// stopping test can never succeed, and EAbort when `progress` says stop.
HeronResult HeronRoot(double radicand, std::int32_t places, const HeronOptions& options = {});

}  // namespace heron
