// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/heron.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "math/correct_digits.h"
#include "math/precision.h"

namespace heron {
namespace {

namespace fp = precision;

// The faults are given back, never raised, on the way: the loop then runs
// in no handler of an exception, which in WebAssembly would slow it down.
struct Ended {
  HeronResult result{};
  std::optional<Fault> fault;
};

// 0.4 divided by ten `places` times, each quotient stored. Once the bound is
// 0 no further division can change it.
double Bound(std::int32_t places) {
  double bound = 0.4;
  for (std::int32_t i = 0; i < places && bound != 0; ++i) bound = fp::DividedByTen(bound);
  return bound;
}

Ended Round(double side, std::int32_t places, HeronTrace* trace = nullptr) {
  double scaled = side;
  for (std::int32_t i = 0; i < places && scaled != 0; ++i) {
    scaled = fp::TimesTen(scaled);
    if (std::isinf(scaled)) return {{}, Fault::kOverflow};
  }
  scaled = fp::PlusHalf(scaled);
  if (trace) trace->scaled = scaled;
  // The cut toward zero: defined only inside the signed 64-bit range.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(scaled < kLimit && scaled >= -kLimit)) return {{}, Fault::kInvalidOp};
  double root = static_cast<double>(static_cast<std::int64_t>(scaled));
  if (trace) {
    trace->cut = true;
    trace->truncated = root;
  }
  for (std::int32_t i = 0; i < places && root != 0; ++i) root = fp::DividedByTen(root);
  if (trace) trace->root = root;
  return {{root, 0}, std::nullopt};
}

// What the iteration tells of each loop: nothing in the plain run, whose
// calls vanish, and its sides in a traced one.
struct NoWatch {
  void Loop(std::int32_t, double, double) {}
};

struct Watch {
  HeronTrace& trace;
  std::int32_t last_loop = 0;
  double last_x = 0;
  double last_y = 0;
  void Loop(std::int32_t loop, double x, double y) {
    if (loop <= static_cast<std::int32_t>(kTracedLoops)) [[unlikely]] {
      trace.loops.push_back({loop, x, y, 0, std::nullopt});
    }
    last_loop = loop;
    last_x = x;
    last_y = y;
  }
};

// The iteration. It is compiled twice on x86-64, once for processors with a
// fused multiply-add, and the processor decides which copy runs.
template <class Watcher>
[[gnu::always_inline]] inline Ended IterateBody(double radicand, double x, double y, double bound,
                                                const HeronOptions& options, Watcher& watch) {
  std::int32_t loops = 0;

  // Brent's cycle detection: the pair of sides fixes every later loop, so
  // meeting a saved pair again means the test will never succeed. The pair
  // is saved after loops 1, 3, 7, 15, ...
  double saved_x = x;
  double saved_y = y;
  std::int64_t next_save = 1;
  std::int64_t next_report = kProgressInterval;
  const std::int64_t max_loops = options.max_loops;
  // The rare events, saving, the limit and the progress report, are due at
  // the smallest of their loop counts; one comparison a loop finds them.
  std::int64_t next_event = std::min({next_save, next_report, max_loops});

  for (;;) {
    x = fp::Mean(x, y);
    if (x == 0) return {{}, radicand == 0 ? Fault::kInvalidOp : Fault::kZeroDivide};
    y = fp::Quotient(radicand, x);
    if (std::isinf(y)) return {{}, Fault::kOverflow};
    ++loops;
    watch.Loop(loops, x, y);
    if (fp::DifferenceBelow(x, y, bound)) return {{y, loops}, std::nullopt};
    if ((x == saved_x) & (y == saved_y)) return {{}, Fault::kNeverEnds};
    if (loops < next_event) continue;

    if (loops == next_save) {
      saved_x = x;
      saved_y = y;
      next_save = 2 * next_save + 1;
    }
    if (loops >= max_loops) return {{}, Fault::kNeverEnds};
    if (loops == next_report) {
      if (options.progress && !options.progress(loops)) return {{}, Fault::kStopped};
      next_report += kProgressInterval;
    }
    next_event = std::min({next_save, next_report, max_loops});
  }
}

#if defined(__x86_64__)
template <class Watcher>
[[gnu::target("fma")]] Ended IterateWithFma(double radicand, double x, double y, double bound,
                                            const HeronOptions& options, Watcher& watch) {
  return IterateBody(radicand, x, y, bound, options, watch);
}
#endif

template <class Watcher>
Ended Iterate(double radicand, double x, double y, double bound, const HeronOptions& options,
              Watcher& watch) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("fma")) return IterateWithFma(radicand, x, y, bound, options, watch);
#endif
  return IterateBody(radicand, x, y, bound, options, watch);
}

// The kept loops' differences and digits, once the run is over.
void Complete(double radicand, Watch& watch) {
  HeronTrace& trace = watch.trace;
  if (watch.last_loop > static_cast<std::int32_t>(kTracedLoops)) {
    trace.left_out = watch.last_loop - static_cast<std::int64_t>(kTracedLoops) - 1;
    trace.loops.push_back({watch.last_loop, watch.last_x, watch.last_y, 0, std::nullopt});
  }
  for (TracedLoop& loop : trace.loops) {
    loop.difference = fp::exact::Difference(loop.x, loop.y);
    loop.correct_digits = CorrectDigits(radicand, loop.y);
  }
}

}  // namespace

HeronOutcome TryHeronRoot(double radicand, std::int32_t places, const HeronOptions& options) {
  NoWatch watch;
  const Ended sides = Iterate(radicand, radicand, 1, Bound(places), options, watch);
  if (sides.fault) return {std::nullopt, *sides.fault};
  const Ended rounded = Round(sides.result.root, places);
  if (rounded.fault) return {std::nullopt, *rounded.fault};
  return {HeronResult{rounded.result.root, sides.result.loops}, Fault::kStopped};
}

HeronOutcome TryTracedHeronRoot(double radicand, HeronStart start, std::int32_t places,
                                HeronTrace& trace, const HeronOptions& options) {
  trace = {};
  trace.bound = Bound(places);
  Watch watch{trace};
  const Ended sides = Iterate(radicand, start.x, start.y, trace.bound, options, watch);
  Complete(radicand, watch);
  if (sides.fault) return {std::nullopt, *sides.fault};
  trace.iterated = true;
  const Ended rounded = Round(sides.result.root, places, &trace);
  if (rounded.fault) return {std::nullopt, *rounded.fault};
  return {HeronResult{rounded.result.root, sides.result.loops}, Fault::kStopped};
}

namespace {

HeronResult Raised(const HeronOutcome& outcome) {
  if (!outcome.result) throw HeronFault(outcome.fault);
  return *outcome.result;
}

}  // namespace

HeronResult HeronRoot(double radicand, std::int32_t places, const HeronOptions& options) {
  return Raised(TryHeronRoot(radicand, places, options));
}

HeronResult TracedHeronRoot(double radicand, std::int32_t places, HeronTrace& trace,
                            const HeronOptions& options) {
  return Raised(TryTracedHeronRoot(radicand, {radicand, 1}, places, trace, options));
}

HeronStart StartFrom(double radicand, double x) {
  if (x == 0) throw HeronFault(radicand == 0 ? Fault::kInvalidOp : Fault::kZeroDivide);
  const double y = fp::Quotient(radicand, x);
  if (std::isinf(y)) throw HeronFault(Fault::kOverflow);
  return {x, y};
}

HeronResult TracedHeronRootFrom(double radicand, HeronStart start, std::int32_t places,
                                HeronTrace& trace, const HeronOptions& options) {
  return Raised(TryTracedHeronRoot(radicand, start, places, trace, options));
}

}  // namespace heron
