// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "math/exact_decimal.h"
#include "math/exact_fractions.h"
#include "math/exact_steps.h"
#include "math/interval_nesting.h"

namespace heron {

// How a failing check shows a decimal.
void PrintTo(const ExactDecimal& value, std::ostream* out) {
  *out << (value.negative ? "-" : "") << (value.IsZero() ? "0" : value.digits) << "e"
       << value.exponent;
}

namespace {

ExactDecimal Typed(const char* digits, std::int64_t exponent) {
  return Normalised(false, digits, exponent);
}

// The interval method digit by digit in plain 64-bit whole numbers, for a
// radicand digits * 10^-k and places whose squares stay below 2^63: the
// intervals, the squares tried, the last interval's lower end in units of
// the last place, and whether a square hit the radicand.
struct Model {
  std::int32_t intervals = 0;
  std::int64_t squares = 0;
  std::uint64_t lower = 0;
  bool exact = false;
};
Model ModelNesting(std::uint64_t digits, int k, int places) {
  // c in units of 10^-places: c² 10^k against digits 10^(2 places).
  std::uint64_t scaled = digits;
  for (int i = 0; i < 2 * places; ++i) scaled *= 10;
  std::uint64_t times = 1;
  for (int i = 0; i < k; ++i) times *= 10;
  const auto order = [&](std::uint64_t c) {
    const std::uint64_t square = c * c * times;
    return square < scaled ? -1 : square == scaled ? 0 : 1;
  };
  if (digits == 0) return {1, 1, 0, true};
  // The first place: the largest power of ten not above the root, or the
  // last place where the root lies below it.
  std::uint64_t unit = 1;
  while (order(unit * 10) <= 0) unit *= 10;
  Model model;
  if (order(unit) > 0) return {1, 1, 0, false};
  for (; unit > 0; unit /= 10) {
    ++model.intervals;
    for (int digit = 1; digit <= 9; ++digit) {
      ++model.squares;
      const std::uint64_t c = model.lower + unit;
      if (order(c) == 0) {
        model.lower = c;
        model.exact = true;
        return model;
      }
      if (order(c) > 0) break;
      model.lower = c;
    }
  }
  return model;
}

TEST(IntervalNesting, NestsDigitByDigitOnTheNumberTyped) {
  EXPECT_EQ(ModelNesting(2, 0, 3).squares, 2 + 5 + 2 + 5);  // 1 | 1,4 | 1,41 | 1,414
  const struct {
    std::uint64_t digits;
    int k;  // the number is digits * 10^-k
  } radicands[] = {{0, 0},     {1, 0},  {2, 0},  {3, 0},  {10, 0}, {99, 0},  {100, 0},
                   {12345, 0}, {999999, 0}, {5, 1}, {9, 2}, {144, 2}, {225, 2}, {1, 4},
                   {3, 4},     {9999, 2}, {2, 6}};
  for (const auto& r : radicands) {
    for (const int places : {0, 1, 3, 6}) {
      const Model model = ModelNesting(r.digits, r.k, places);
      const std::optional<IntervalNesting> nested =
          NestIntervals(Typed(std::to_string(r.digits).c_str(), -r.k), places);
      ASSERT_TRUE(nested) << r.digits << "e-" << r.k;
      const std::string what = std::to_string(r.digits) + "e-" + std::to_string(r.k) + " at " +
                               std::to_string(places);
      EXPECT_EQ(nested->intervals, model.intervals) << what;
      EXPECT_EQ(nested->squares, model.squares) << what;
      EXPECT_EQ(nested->exact, model.exact) << what;
      EXPECT_EQ(nested->listed.back().lower,
                Normalised(false, std::to_string(model.lower), -places))
          << what;
    }
  }
  const std::optional<IntervalNesting> two = NestIntervals(Typed("2", 0), 10);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->intervals, 11);
  EXPECT_EQ(two->squares, 43);
  EXPECT_EQ(two->listed.back().lower, Typed("14142135623", -10));
  EXPECT_EQ(two->listed.back().upper, Typed("14142135624", -10));
  EXPECT_EQ(two->listed.front().lower_square, Typed("1", 0));
  EXPECT_EQ(two->listed.front().upper_square, Typed("4", 0));
  EXPECT_EQ(two->listed.size(), 11U);  // all of them
  // 0,09 is 9/100: its root is 0,3, hit at the first place.
  const std::optional<IntervalNesting> nine = NestIntervals(Typed("9", -2), 10);
  EXPECT_TRUE(nine->exact);
  EXPECT_EQ(nine->listed.back().lower, Typed("3", -1));
  EXPECT_EQ(nine->squares, 3);
  EXPECT_EQ(NestIntervals(Typed("225", -2), 12)->listed.back().lower, Typed("15", -1));
  EXPECT_TRUE(NestIntervals(Typed("1", 0), 0)->exact);
  // 10^15 at 0 places: a few dozen squares, not the thirty million of
  // counting the whole part up from 1.
  const std::optional<IntervalNesting> large = NestIntervals(Typed("1", 15), 0);
  EXPECT_EQ(large->intervals, 8);
  EXPECT_LT(large->squares, 80);
  EXPECT_EQ(large->listed.back().lower, Typed("31622776", 0));
  // A long list: the first intervals and the last.
  const std::optional<IntervalNesting> long_list = NestIntervals(Typed("2", 0), 400);
  EXPECT_EQ(long_list->intervals, 401);
  EXPECT_EQ(long_list->listed.size(), kListedIntervals + 1);
  EXPECT_EQ(long_list->listed.back().places, 400);
  // Below the last place: the one interval from 0.
  const std::optional<IntervalNesting> tiny = NestIntervals(Typed("1", -30), 2);
  EXPECT_EQ(tiny->intervals, 1);
  EXPECT_EQ(tiny->listed.back().upper, Typed("1", -2));
  EXPECT_EQ(NestIntervals(Normalised(true, "2", 0), 2), std::nullopt);
  EXPECT_EQ(NestIntervals(Typed("2", 0), kNestedPlaces + 1), std::nullopt);
  EXPECT_EQ(NestIntervals(Typed(std::string(kNestedDigits + 1, '1').c_str(), 0), 2), std::nullopt);
  EXPECT_EQ(NestIntervals(Typed("2", 0), -3)->listed.back().lower, Typed("1", 0));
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

std::vector<std::string> SidesFrom(Fraction a) {
  std::vector<std::string> sides;
  for (const ExactSides& each : ExactSidesFrom(a, {a, {1, 1}})) {
    sides.push_back(Shown(each.x) + " " + Shown(each.y));
  }
  return sides;
}

TEST(ExactFractions, FollowTheSidesWhileTheyStaySmall) {
  EXPECT_EQ(SidesFrom({2, 1}), (std::vector<std::string>{"2/1 1/1", "3/2 4/3", "17/12 24/17",
                                                         "577/408 816/577",
                                                         "665857/470832 941664/665857"}));
  EXPECT_EQ(SidesFrom({3, 1}), (std::vector<std::string>{"3/1 1/1", "2/1 3/2", "7/4 12/7",
                                                         "97/56 168/97",
                                                         "18817/10864 32592/18817"}));
  EXPECT_EQ(ExactSidesFrom({1, 2}, {{1, 2}, {1, 1}})[1].y, (Fraction{2, 3}));  // (1/2) : (3/4)
  EXPECT_EQ(SidesFrom({1, 1}).size(), 1U);   // the sides meet at once and stay
  EXPECT_EQ(SidesFrom({-1, 1}).size(), 1U);  // x = 0: no y
  EXPECT_EQ(ExactSidesFrom({-2, 1}, {{-2, 1}, {1, 1}})[1].y, (Fraction{4, 1}));  // -2 : (-1/2)
  EXPECT_EQ(SidesFrom({-3, 1}).size(), kFractionLoops + 1);  // -1 and 3, 1 and -3, and again
  // On the number typed: 0,09 is 9/100, whose x of loop 1 is 109/200;
  // 99,99's is 10099/200.
  EXPECT_EQ(FractionOf(Typed("9", -2)), (Fraction{9, 100}));
  EXPECT_EQ(ExactSidesFrom({9, 100}, {{9, 100}, {1, 1}})[1].x, (Fraction{109, 200}));
  EXPECT_EQ(ExactSidesFrom({9999, 100}, {{9999, 100}, {1, 1}})[1].x, (Fraction{10099, 200}));
  EXPECT_EQ(FractionOf(Typed("1", -4)), (Fraction{1, 10000}));
  EXPECT_EQ(FractionOf(Normalised(true, "25", -1)), (Fraction{-5, 2}));
  EXPECT_EQ(FractionOf(Typed("1", 6)), std::nullopt);
  EXPECT_EQ(FractionOf(Typed("1", -6)), std::nullopt);
  EXPECT_EQ(FractionOf(Typed("1234567", 0)), std::nullopt);
  EXPECT_EQ(FractionOf(ExactDecimal{}), (Fraction{0, 1}));
  // From a start value: x0 = 3 and y0 = 2 : 3 for 2.
  const std::optional<Fraction> y0 = Quotient({2, 1}, {3, 1});
  EXPECT_EQ(y0, (Fraction{2, 3}));
  EXPECT_EQ(ExactSidesFrom({2, 1}, {{3, 1}, *y0})[1].x, (Fraction{11, 6}));
  EXPECT_EQ(Quotient({2, 1}, {0, 1}), std::nullopt);
  EXPECT_EQ(NearestDouble({1, 3}), 1.0 / 3);
  EXPECT_EQ(NearestDouble({-577, 408}), -577.0 / 408);
}

// A double's exact decimal, differences of decimals, and their rounding.
TEST(ExactDecimal, IsExactAndRoundsHalfAwayFromZero) {
  EXPECT_EQ(ExactDecimalOf(0.09),
            Typed("899999999999999966693309261245303787291049957275390625", -55));
  EXPECT_EQ(ExactDecimalOf(-2.5), Normalised(true, "25", -1));
  EXPECT_EQ(ExactDecimalOf(1E23), Typed("99999999999999991611392", 0));
  EXPECT_EQ(ExactDecimalOf(0.0), ExactDecimal{});
  EXPECT_EQ(ExactDecimalOf(5E-324).digits.size(), 751U);
  EXPECT_EQ(*ExactDifference(ExactDecimalOf(0.09), Typed("9", -2)),
            Normalised(true, "33306690738754696212708950042724609375", -55));
  EXPECT_EQ(*ExactDifference(Typed("1", 0), Normalised(true, "1", -3)), Typed("1001", -3));
  EXPECT_EQ(*ExactDifference(Typed("5", 0), Typed("5", 0)), ExactDecimal{});
  EXPECT_EQ(RoundedToDigits(Typed("3330669", 0), 2), Typed("33", 5));
  EXPECT_EQ(RoundedToDigits(Typed("995", 0), 2), Typed("1", 3));
  EXPECT_EQ(RoundedToDigits(Normalised(true, "125", -3), 2), Normalised(true, "13", -2));
  EXPECT_EQ(Normalised(false, "00120", 2), Typed("12", 3));
}

TEST(ExactSteps, TellTheRoundingsSteps) {
  EXPECT_TRUE(ScaledIsExact(1.5, 1, 15.5));
  EXPECT_FALSE(ScaledIsExact(1.4142135623730951, 10, 14142135624.230951));
  EXPECT_TRUE(DividedIsExact(125, 2, 1.25));
  EXPECT_FALSE(DividedIsExact(141, 2, 1.41));
}

}  // namespace
}  // namespace heron
