// SPDX-License-Identifier: GPL-3.0-or-later
// The computation and the conversions, each side by side with its floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/conversions.h"
#include "core/run/commands.h"
#include "core/texts/errors.h"
#include "math/heron.h"
#if HERON_HAVE_X87
#include "tests/reference/extended_ops.h"
#endif

namespace {

// Measures three groups: the iteration for a radicand that never settles, cut off at kLoops and
// reported per loop; the conversions between text and double, against strtold and snprintf; and
// whole compute commands fed through FieldTexts. A conversion and its library counterpart walk the
// same list, which is built once from a fixed seed, so their rates can be compared directly.
constexpr std::int32_t kLoops = 4'000'000;
constexpr double kWandering = -2;  // its sides wander for hundreds of millions of loops

// Reports the time of one of the kLoops loops of each iteration.
void CountLoops(benchmark::State& state) {
  // The count is in units of 1e9 loops, and the inverted rate divides the time by it. Ten
  // iterations in 0.2 s give 10 * 4,000,000 * 1e-9 = 0.04, and 0.2 / 0.04 = 5 ns. The figure holds
  // only if an iteration really runs all kLoops loops.
  state.counters["ns_per_loop"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kLoops * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#if HERON_HAVE_X87
// The loop's operations through the 80-bit type, without a single check.
void BM_BareLoop(benchmark::State& state) {
  namespace fp = heron::extended_ops;
  for (auto _ : state) {
    double x = kWandering;
    double y = 1;
    for (std::int32_t i = 0; i < kLoops; ++i) {
      x = fp::Mean(x, y);
      y = fp::Quotient(kWandering, x);
      if (fp::DifferenceBelow(x, y, 0.4)) break;
    }
    // Marks the results as used, so that the compiler cannot drop the loop that computes them.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
  }
  CountLoops(state);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);
#endif

// The same loop in plain doubles: what the hardware does without exactness.
void BM_PlainLoop(benchmark::State& state) {
  for (auto _ : state) {
    double x = kWandering;
    double y = 1;
    for (std::int32_t i = 0; i < kLoops; ++i) {
      x = (x + y) * 0.5;
      y = kWandering / x;
      // Never true for this radicand: x and y = -2 / x have opposite signs, so their distance is
      // |x| + 2 / |x|, at least about 2.83. The first steps are x = -0.5, y = 4, then x = 1.75, y
      // = -1.14. The test stays in because its cost belongs to the loop.
      if (std::fabs(x - y) < 0.4) break;
    }
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
  }
  CountLoops(state);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

void BM_HeronLoop(benchmark::State& state) {
  heron::HeronOptions options;
  // Bounds a run that would not end by itself; the HeronFault that reports the limit is the
  // expected outcome and is swallowed below.
  options.max_loops = kLoops;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(heron::HeronRoot(kWandering, 0, options));
    } catch (const heron::HeronFault&) {
    }
  }
  CountLoops(state);
}
BENCHMARK(BM_HeronLoop)->Unit(benchmark::kMillisecond);

// A few thousand texts: integers, decimals, exponents and long digit strings.
const std::vector<std::string>& FloatTexts() {
  // Built on the first call and shared afterwards. The benchmarks fetch the list before their
  // timed loop, so its construction is not measured.
  static const std::vector<std::string> texts = [] {
    std::mt19937_64 random(42);
    std::vector<std::string> result;
    auto digits = [&](int count) {
      std::string text;
      for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + random() % 10));
      return text;
    };
    for (int i = 0; i < 4096; ++i) {
      // The four kinds take turns, which gives 1024 texts of each.
      switch (i % 4) {
        case 0:
          result.push_back(digits(1 + random() % 9));
          break;
        case 1:
          result.push_back(digits(1 + random() % 5) + "." + digits(1 + random() % 10));
          break;
        case 2:
          // The fraction may be empty, as in "7.e12". Exponents stay within -299 to 299, so the
          // values remain in the range of a double.
          result.push_back(digits(1) + "." + digits(random() % 8) + "e" +
                           (random() % 2 ? "-" : "") + std::to_string(random() % 300));
          break;
        case 3:
          // The 20 to 39 digits before the point are more than a double can hold, so the
          // conversion has to round.
          result.push_back(digits(20 + random() % 20) + "." + digits(random() % 10));
          break;
      }
    }
    return result;
  }();
  return texts;
}

void BM_TextToFloat(benchmark::State& state) {
  const auto& texts = FloatTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(heron::TextToFloat(text, "."));
  }
  // Counts single texts, 4096 an iteration, so the report shows texts per second.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_TextToFloat);

void BM_Strtold(benchmark::State& state) {
  const auto& texts = FloatTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      char* end = nullptr;
      benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_Strtold);

const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(7);
    std::vector<double> result;
    for (int i = 0; i < 4096; ++i) {
      // The remainder is at most 1000000006, so the mantissa lies from 1 up to but not including
      // 2.
      const double mantissa = 1 + static_cast<double>(random() % 1000000007) / 1000000007.0;
      // The remainder is made an int before 100 is taken off, since the unsigned type would wrap
      // below zero. The exponents run from -100 to 99.
      result.push_back(std::ldexp(mantissa, static_cast<int>(random() % 200) - 100));
    }
    return result;
  }();
  return values;
}

void BM_FloatToText(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : Values()) benchmark::DoNotOptimize(heron::FloatToText(value, "."));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Values().size()));
}
BENCHMARK(BM_FloatToText);

void BM_Snprintf(benchmark::State& state) {
  // The longest text of a finite double in this format, sign and three-digit exponent included,
  // has 25 characters with its terminator.
  char buffer[40];
  for (auto _ : state) {
    for (double value : Values()) {
      benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17e", value));
      // Makes the compiler treat the buffer as read, so that the writes into it must happen.
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Values().size()));
}
BENCHMARK(BM_Snprintf);

// Whole compute commands, as the window runs them.
void Compute(benchmark::State& state, const std::string& radicand, const std::string& places) {
  // The inputs are set once, outside the timed loop; an iteration covers only the command itself.
  heron::FieldTexts fields;
  fields.setText(heron::Field::Edit1, radicand);
  fields.setText(heron::Field::Edit2, places);
  for (auto _ : state) {
    try {
      heron::Compute(fields, {});
    } catch (const heron::Exception& error) {
      // An input that ends in an error is a valid case too: the time then includes the throw and
      // the catch.
      benchmark::DoNotOptimize(error.message().data());
    }
  }
}
BENCHMARK_CAPTURE(Compute, zero_322, std::string("0"), std::string("322"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compute, nearest_1E200_0, std::string("1E200"), std::string("0"))
    ->Unit(benchmark::kMicrosecond);
// The largest finite double, written with a comma because the default ComputeOptions separate with
// ",".
BENCHMARK_CAPTURE(Compute, largest_0, std::string("1,7976931348623157E308"), std::string("0"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compute, two_16, std::string("2"), std::string("16"))
    ->Unit(benchmark::kMicrosecond);
// The place count is the largest value of the 32-bit integer that holds the places.
BENCHMARK_CAPTURE(Compute, four_max, std::string("4"), std::string("2147483647"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compute, zero_max, std::string("0"), std::string("2147483647"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compute, megabyte, std::string(1 << 20, '7'), std::string("2"))
    ->Unit(benchmark::kMillisecond);

// The cost of a compute against the place count, for the plot.
void ComputePlaces(benchmark::State& state, const std::string& radicand) {
  // The place count is the benchmark's argument, which PlaceCounts supplies, and goes in as text
  // as if typed.
  Compute(state, radicand, std::to_string(state.range(0)));
}
void PlaceCounts(benchmark::internal::Benchmark* b) {
  // The steps are close from 307 on, where 10 to the minus places leaves the normal doubles (about
  // 2.2E-308) and then the subnormal ones (about 4.9E-324).
  for (int places : {0,   1,   2,   5,   10,  15,  16,  20,  40,  80, 120,
                     160, 200, 240, 280, 307, 308, 322, 323, 324, 330}) {
    b->Arg(places);
  }
  b->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(ComputePlaces, radicand_0, std::string("0"))->Apply(PlaceCounts);
BENCHMARK_CAPTURE(ComputePlaces, radicand_1, std::string("1"))->Apply(PlaceCounts);
BENCHMARK_CAPTURE(ComputePlaces, radicand_2, std::string("2"))->Apply(PlaceCounts);
BENCHMARK_CAPTURE(ComputePlaces, radicand_1E100, std::string("1E100"))->Apply(PlaceCounts);

}  // namespace

BENCHMARK_MAIN();
