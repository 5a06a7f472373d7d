// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "math/exact_fractions.h"
#include "math/exact_steps.h"
#include "math/interval_nesting.h"

namespace heron {
namespace {

// The interval method in plain 64-bit whole numbers, for a radicand
// `numerator` / `denominator` and places whose squares stay below 2^63.
IntervalNesting ModelNesting(std::uint64_t numerator, std::uint64_t denominator, int places) {
  // c² <= a 10^(2k)  <=>  c² denominator <= numerator 10^(2k)
  std::uint64_t scale = 1;
  const auto within = [&](std::uint64_t c) { return c * c * denominator <= numerator * scale; };
  std::uint64_t n = 0;
  std::int64_t squares = 0;
  do {
    ++n;
    ++squares;
  } while (within(n));
  std::uint64_t lower = n - 1;
  for (int k = 1; k <= places; ++k) {
    scale *= 100;
    std::uint64_t digit = 0;
    for (std::uint64_t d = 1; d <= 9; ++d) {
      ++squares;
      if (!within(lower * 10 + d)) break;
      digit = d;
    }
    lower = lower * 10 + digit;
  }
  std::string text = std::to_string(lower);
  if (places > 0) {
    const auto count = static_cast<std::size_t>(places);
    if (text.size() <= count) text = std::string(count + 1 - text.size(), '0') + text;
    text = text.substr(0, text.size() - count) + "." + text.substr(text.size() - count);
  }
  return {places + 1, squares, text, ""};
}

TEST(IntervalNesting, CountsAsTheWholeNumbersDo) {
  EXPECT_EQ(ModelNesting(2, 1, 3).squares, 2 + 5 + 2 + 5);  // 1 | 1,4 | 1,41 | 1,414
  const struct {
    std::uint64_t numerator, denominator;
    double radicand;
  } radicands[] = {{0, 1, 0}, {1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {10, 1, 10}, {99, 1, 99},
                   {12345, 1, 12345}, {999999, 1, 999999}, {1, 2, 0.5}, {1, 1024, 1.0 / 1024}};
  for (const auto& r : radicands) {
    for (const int places : {0, 1, 3, 6}) {
      const IntervalNesting model = ModelNesting(r.numerator, r.denominator, places);
      const std::optional<IntervalNesting> nested = NestIntervals(r.radicand, places);
      ASSERT_TRUE(nested) << r.radicand;
      EXPECT_EQ(nested->intervals, model.intervals) << r.radicand << " at " << places;
      EXPECT_EQ(nested->squares, model.squares) << r.radicand << " at " << places;
      EXPECT_EQ(nested->lower, model.lower) << r.radicand << " at " << places;
    }
  }
  const std::optional<IntervalNesting> two = NestIntervals(2, 10);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->intervals, 11);
  EXPECT_EQ(two->squares, 43);
  EXPECT_EQ(two->lower, "1.4142135623");
  EXPECT_EQ(two->upper, "1.4142135624");
  EXPECT_EQ(NestIntervals(0.5, 2)->upper, "0.71");
  EXPECT_EQ(NestIntervals(-2, 2), std::nullopt);
  EXPECT_EQ(NestIntervals(2, kNestedPlaces + 1), std::nullopt);
  EXPECT_EQ(NestIntervals(1E300, 2), std::nullopt);
  EXPECT_EQ(NestIntervals(2, -3)->lower, "1");
}

TEST(IntervalNesting, TellsWhetherTheRootLiesBetweenTwoSides) {
  EXPECT_TRUE(RootBetween(2, 1, 2));
  EXPECT_TRUE(RootBetween(2, 4.0 / 3, 1.5));
  EXPECT_TRUE(RootBetween(2, 1.4142135623715002, 1.4142135623746899));
  EXPECT_FALSE(RootBetween(2, 1.4142135623730951, 1.4142135623730951));  // above √2
  EXPECT_TRUE(RootBetween(2, 1.4142135623730949, 1.4142135623730951));
  EXPECT_TRUE(RootBetween(4, 2, 2));
  EXPECT_TRUE(RootBetween(0, 0, 0.5));
  EXPECT_FALSE(RootBetween(-2, -1, 2));
  EXPECT_TRUE(RootBetween(1E300, 1E149, 1E151));
  EXPECT_TRUE(RootBetween(5E-324, 0, 1E-161));
  EXPECT_FALSE(RootBetween(5E-324, 0, 2E-162));
}

TEST(ExactSteps, TellARoundedStep) {
  EXPECT_TRUE(MeanIsExact(2, 1, 1.5));
  EXPECT_FALSE(QuotientIsExact(2, 1.5, 4.0 / 3));
  EXPECT_TRUE(QuotientIsExact(3, 1.5, 2));
  EXPECT_FALSE(MeanIsExact(1, 0x1p-60, 0.5));       // the sum needs 61 bits
  EXPECT_TRUE(MeanIsExact(1.5E308, 1.5E308, 1.5E308));  // beyond the range only in between
  EXPECT_TRUE(MeanIsExact(-1, 1, 0));
  EXPECT_FALSE(QuotientIsExact(2, 0, 0));
  EXPECT_TRUE(QuotientIsExact(-2, 0.5, -4));
}

std::string Shown(Fraction f) {
  return std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
}

TEST(ExactFractions, FollowTheSidesWhileTheyStaySmall) {
  std::vector<std::string> two;
  for (const ExactSides& sides : ExactSidesOf(2)) two.push_back(Shown(sides.x) + " " + Shown(sides.y));
  EXPECT_EQ(two, (std::vector<std::string>{"2/1 1/1", "3/2 4/3", "17/12 24/17", "577/408 816/577",
                                           "665857/470832 941664/665857"}));
  std::vector<std::string> three;
  for (const ExactSides& sides : ExactSidesOf(3)) three.push_back(Shown(sides.x) + " " + Shown(sides.y));
  EXPECT_EQ(three, (std::vector<std::string>{"3/1 1/1", "2/1 3/2", "7/4 12/7", "97/56 168/97",
                                             "18817/10864 32592/18817"}));
  EXPECT_EQ(ExactSidesOf(0.5)[1].y.numerator, 2);  // (1/2) : (3/4) = 2/3
  EXPECT_EQ(ExactSidesOf(1).size(), 1U);           // the sides meet at once and stay
  EXPECT_EQ(ExactSidesOf(-1).size(), 1U);          // x = 0: no y
  EXPECT_EQ(ExactSidesOf(-2)[1].y.numerator, 4);   // -2 : (-1/2) = 4
  EXPECT_EQ(ExactSidesOf(-3).size(), kFractionLoops + 1);  // -1 and 3, then 1 and -3, and again
  EXPECT_EQ(ExactSidesOf(-3)[3].y.numerator, 3);
  EXPECT_TRUE(ExactSidesOf(0.1).empty());          // 3602879701896397/36028797018963968
  EXPECT_TRUE(ExactSidesOf(1E6).empty());
  EXPECT_EQ(NearestDouble({1, 3}), 1.0 / 3);
  EXPECT_EQ(NearestDouble({-577, 408}), -577.0 / 408);
}

}  // namespace
}  // namespace heron
