// SPDX-License-Identifier: GPL-3.0-or-later
// The loop of radicand -2, which wanders without ending, in nanoseconds a
// loop: the best of several rounds. Built for this machine and for
// WebAssembly, so that the two can be compared side by side.
//
//   heron-loop-probe [LOOPS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "math/heron.h"
#include "math/precision.h"

int main(int argc, char** argv) {
  const long wanted = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1L << 24;
  if (wanted < 1 || wanted > std::numeric_limits<std::int32_t>::max()) {
    std::fprintf(stderr, "usage: heron-loop-probe [LOOPS]\n");
    return 2;
  }
  heron::precision::EstablishNumericEnvironment();
  heron::HeronOptions options;
  options.max_loops = static_cast<std::int32_t>(wanted);
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < 7; ++round) {
    const auto start = std::chrono::steady_clock::now();
    try {
      heron::HeronRoot(-2, 0, options);
    } catch (const heron::HeronFault&) {
      // the limit: the loops all ran
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / static_cast<double>(wanted));
  }
  std::printf("%.3f\n", best);
  return 0;
}
