// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace heron {

// Why a run gives no root; the program reports each as its own error.
enum class Fault {
  kZeroDivide,  // a nonzero radicand divided by a side of 0
  kInvalidOp,   // 0 divided by 0, or a scaled value beyond the 64-bit range at the cut
  kOverflow,    // a stored value beyond the double range
  kNeverEnds,   // the stopping test can never succeed
  kStopped,     // the progress report said stop
};

// Raised by HeronRoot for its fault.
class HeronFault : public std::exception {
 public:
  explicit HeronFault(Fault fault) : fault_(fault) {}
  Fault fault() const { return fault_; }
  const char* what() const noexcept override { return "Heron's method gives no root"; }

 private:
  Fault fault_;
};

struct HeronResult {
  double root;         // the root, rounded to the places
  std::int32_t loops;  // the loops the iteration took, at least 1
};

// Called every kProgressInterval loops with the loop count so far; returning
// false stops the run.
using Progress = std::function<bool(std::int32_t loops)>;

inline constexpr std::int32_t kProgressInterval = 1 << 20;

struct HeronOptions {
  // The loop count never passes this; reaching it without success is the
  // fault kNeverEnds.
  std::int32_t max_loops = std::numeric_limits<std::int32_t>::max();
  Progress progress;
};

// The square root of `radicand` by Heron's method, rounded to `places`
// decimal places (0 and below mean a whole number). Raises HeronFault where
// an operation fails, when the sides come back to a pair already reached (so
// that the stopping test can never succeed) or the loop limit is reached,
// and when `progress` says stop.
HeronResult HeronRoot(double radicand, std::int32_t places, const HeronOptions& options = {});

// HeronRoot without raising its fault: the result, or the fault.
struct HeronOutcome {
  std::optional<HeronResult> result;
  Fault fault = Fault::kStopped;  // where there is no result
};
HeronOutcome TryHeronRoot(double radicand, std::int32_t places, const HeronOptions& options = {});

// One loop of a traced run: its sides, the size of their difference (the
// 64-bit difference that the test compares, stored as a double), and how
// many significant digits side y shares with the true root.
struct TracedLoop {
  std::int32_t loop;
  double x;
  double y;
  double difference;
  std::optional<int> correct_digits;  // none for a negative radicand
};

// What a traced run went through, also where it ended in a fault: the first
// kTracedLoops loops and the last, the bound, and the rounding's steps once
// the iteration has given its side.
inline constexpr std::size_t kTracedLoops = 1000;
struct HeronTrace {
  std::vector<TracedLoop> loops;
  std::int64_t left_out = 0;  // the loops between the first ones and the last
  double bound = 0;
  bool iterated = false;  // the iteration gave a side; the rounding began
  double scaled = 0;      // the side times ten `places` times, plus one half
  bool cut = false;       // the scaled value was in the 64-bit range
  double truncated = 0;   // the cut toward zero
  double root = 0;        // the truncated value divided by ten `places` times
};

// HeronRoot, step for step and bit for bit, noting what it goes through in
// `trace`; it gives the same result and raises the same faults.
HeronResult TracedHeronRoot(double radicand, std::int32_t places, HeronTrace& trace,
                            const HeronOptions& options = {});

// The sides a run starts from: HeronRoot's are the radicand and 1.
struct HeronStart {
  double x, y;
};

// A start of the lesson's own: x and y = radicand : x, the quotient in the
// precision model. Raises the fault of that division.
HeronStart StartFrom(double radicand, double x);

// TracedHeronRoot from other sides, with the same loop, bound and rounding;
// and the same without raising its fault.
HeronResult TracedHeronRootFrom(double radicand, HeronStart start, std::int32_t places,
                                HeronTrace& trace, const HeronOptions& options = {});
HeronOutcome TryTracedHeronRoot(double radicand, HeronStart start, std::int32_t places,
                                HeronTrace& trace, const HeronOptions& options = {});

}  // namespace heron
