// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson against exact models in GMP's rationals, written apart from it:
// the fractions and the nested intervals on the decimal typed, and the loops
// from a start value of the class's own.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/lesson/lesson.h"
#include "core/numbers/conversions.h"
#include "core/run/commands.h"
#include "math/interval_nesting.h"
#include "tests/core/lesson/lesson_fixture.h"
#include "tests/reference/exact_model.h"

namespace heron {
namespace {

// A decimal with the comma as its separator, exactly.
mpq_class Rational(std::string text) {
  // std::stol and the search below expect a point, so a comma becomes one first; a text that
  // already has a point passes unchanged.
  for (char& c : text) c = c == ',' ? '.' : c;
  const std::size_t e = text.find_first_of("Ee");
  long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
  std::string digits = text.substr(0, e);
  const std::size_t point = digits.find('.');
  if (point != std::string::npos) {
    // Each digit after the point takes one from the exponent: "12,5" becomes 125 with exponent -1,
    // and so 125/10 = 25/2.
    exponent -= static_cast<long>(digits.size() - point - 1);
    digits.erase(point, 1);
  }
  // Base 10 is given because GMP's default reads a leading 0 as octal, and "0,09" arrives here as
  // "009".
  mpq_class value{mpz_class(digits, 10)};
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  if (exponent < 0) value /= power; else value *= power;
  value.canonicalize();
  return value;
}

// Runs the iteration in exact fractions beside the table's rows. For 0,09 the sides x are 9/100,
// then 109/200, and y goes from 1 to 18/109. The comparison ends at the first row where a
// numerator or denominator reaches the limit.
TEST(LessonReference, FractionsOfTheNumberTyped) {
  const mpz_class limit = 1000000;
  for (const char* typed : {"0,09", "99,99", "2", "0,5", "1,44", "3", "0,0001", "12,5", "-2", "7",
                            "0,3", "1E-4", "2,25"}) {
    const Lesson lesson = testing::LessonOf(typed, "12");
    const mpq_class a = Rational(typed);
    mpq_class x = a, y = 1;
    for (const LessonRow& row : lesson.rows) {
      // The numerator's sign is dropped for the sake of -2; a denominator in lowest terms is
      // positive already.
      const auto small = [&limit](const mpq_class& q) {
        return abs(q.get_num()) < limit && q.get_den() < limit;
      };
      // One side past the limit blanks the fractions of both, hence the joined text compared with
      // "".
      if (!small(x) || !small(y)) {
        EXPECT_EQ(row.x_fraction + row.y_fraction, "") << typed << ", loop " << row.loop;
        break;
      }
      for (const auto& [side, shown, value] :
           {std::tuple{x, row.x_fraction, row.x_value}, std::tuple{y, row.y_fraction, row.y_value}}) {
        // A whole number gets no fraction text, as with y = 1 in loop 0.
        if (side.get_den() == 1) {
          EXPECT_EQ(shown, "") << typed << ", loop " << row.loop;
          continue;
        }
        // The sign ≈ is expected where the row's double, which carries the rounding of earlier
        // loops, differs from the exact side stored as a double.
        const bool nearest = *reference::StoreDouble(side) == value;
        EXPECT_EQ(shown, (nearest ? "" : "≈ ") + side.get_num().get_str() + "/" +
                             side.get_den().get_str())
            << typed << ", loop " << row.loop;
      }
      const mpq_class next_x = (x + y) / 2;
      // Keeps a / next_x from dividing by zero, as a = -1 would: (-1 + 1) / 2 = 0.
      if (next_x == 0) break;
      y = a / next_x;
      x = next_x;
    }
  }
}

// The intervals digit by digit, each digit tried from 1 up until its square
// passes a, in rationals: the count of intervals and squares, the last
// interval and whether a square hit a.
TEST(LessonReference, NestedIntervalsOfTheNumberTyped) {
  const struct {
    const char* typed;
    int places;
  } cases[] = {{"2", 100},     {"1E15", 0},      {"1E300", 5},  {"0,0003", 30}, {"12345,678", 20},
               {"1E-30", 10},  {"0,09", 10},     {"2,25", 12},  {"99,99", 3},   {"1E-30", 20},
               {"7", 400},     {"123456789012345678901234567890", 3}};
  for (const auto& c : cases) {
    const mpq_class a = Rational(c.typed);
    // The exponent of the last place wanted: 3 places give -3, and 0 places stop at the units.
    const int last = c.places > 0 ? -c.places : 0;
    // The first place: the largest power of ten whose square is not above a.
    int place = 0;
    const auto power = [](int exponent) {
      mpz_class p;
      mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
      return exponent < 0 ? mpq_class(1, p) : mpq_class(p);
    };
    while (power(place + 1) * power(place + 1) <= a) ++place;
    while (power(place) * power(place) > a) --place;
    std::int32_t intervals = 0;
    std::int64_t squares = 0;
    bool exact = false;
    mpq_class lower = 0;
    // The root is smaller than one unit of the last place. For 1E-30 at 10 places the first digit
    // stands at 10^-15, so the single interval starts at 0 and one square decides it.
    if (place < last) {
      intervals = 1;
      squares = 1;
    } else {
      for (; place >= last && !exact; --place) {
        ++intervals;
        // No tenth square is needed: after a 9 the next candidate would be the upper end already
        // known to lie above a. For 2,25 the units take 2 squares (1, 4) and the tenths 5 (1,1 to
        // 1,5), which makes 2 intervals and 7 squares.
        for (int digit = 1; digit <= 9; ++digit) {
          ++squares;
          const mpq_class candidate = lower + power(place);
          // A hit ends both loops, the outer one through exact, so no further place is counted.
          if (candidate * candidate == a) {
            lower = candidate;
            exact = true;
            break;
          }
          if (candidate * candidate > a) break;
          lower = candidate;
        }
      }
    }
    std::string digits = c.typed;
    const std::optional<DecimalText> text = ScanDecimalText(digits, ",");
    const std::optional<IntervalNesting> nesting = NestIntervals(ExactDecimalOf(*text), c.places);
    ASSERT_TRUE(nesting) << c.typed;
    EXPECT_EQ(nesting->intervals, intervals) << c.typed << " at " << c.places;
    EXPECT_EQ(nesting->squares, squares) << c.typed << " at " << c.places;
    EXPECT_EQ(nesting->exact, exact) << c.typed << " at " << c.places;
    const ExactDecimal& got = nesting->listed.back().lower;
    // Compared as a value, not as text: 15E-1 and 150E-2 are the same rational.
    const mpq_class shown = got.IsZero() ? mpq_class(0)
                                         : Rational(got.digits + "E" + std::to_string(got.exponent));
    EXPECT_EQ(shown, lower) << c.typed << " at " << c.places;
  }
}

// From a start value, the loops of the model's iteration from x₀ and
// y₀ = a : x₀, to the bit, and their count.
TEST(LessonReference, LoopsFromAStartValue) {
  const struct {
    const char *radicand, *places, *start;
  } cases[] = {{"2", "10", "3"},     {"2", "10", "1"},     {"2", "15", "100"}, {"0,09", "10", "1"},
               {"12345", "2", "100"}, {"2", "10", "-1"},   {"1E20", "0", "1"}, {"5", "3", "1E-5"},
               {"0", "5", "3"},       {"7", "8", "2,5"},    {"1E-300", "20", "1"}};
  for (const auto& c : cases) {
    // This report holds the run from the window's own start; the lesson below takes its radicand
    // and places but begins at c.start.
    const ComputeReport report = testing::ReportOf(c.radicand, c.places);
    const Lesson lesson = LessonOf(report, c.start);
    const double a = report.inputs.radicand;
    const double x0 = RadicandOf(c.start, ",");
    std::vector<std::pair<double, double>> sides;
    const reference::Result model =
        reference::HeronRootFrom(a, x0, std::nullopt, report.inputs.places, 100000, &sides);
    const std::string what = std::string(c.radicand) + " from " + c.start;
    ASSERT_GE(lesson.rows.size(), 1U) << what;
    EXPECT_EQ(lesson.rows[0].x_value, x0) << what;
    ASSERT_EQ(model.outcome, reference::Outcome::kRoot) << what;
    // Row 0 is the start and sides begins with loop 1, so sides[i] belongs to rows[i + 1]. The
    // equal count also shows that no loop of these runs is missing from the table.
    ASSERT_EQ(lesson.rows.size(), sides.size() + 1) << what;
    for (std::size_t i = 0; i < sides.size(); ++i) {
      EXPECT_EQ(lesson.rows[i + 1].x_value, sides[i].first) << what << ", loop " << i + 1;
      EXPECT_EQ(lesson.rows[i + 1].y_value, sides[i].second) << what << ", loop " << i + 1;
    }
    // The sentence must name the model's count, with the singular for one loop.
    EXPECT_NE(lesson.start_compared.find("brauchte das Verfahren " + std::to_string(model.loops) +
                                         (model.loops == 1 ? " Schleife" : " Schleifen")),
              std::string::npos)
        << what << ": " << lesson.start_compared;
  }
}

}  // namespace
}  // namespace heron
