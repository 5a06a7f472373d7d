// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/correct_digits.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

#include "math/big_integer.h"

namespace heron {
namespace {

using decimal::BigInteger;

// A nonnegative rational of the form n * 2^two * 5^five: what the radicand,
// the sides and the decimal thresholds all are, and their sums and squares.
struct Exact {
  BigInteger n;
  int two = 0;
  int five = 0;
};

Exact FromDouble(double value) {  // finite and nonnegative
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  return {BigInteger(static_cast<std::uint64_t>(std::ldexp(fraction, 53))), exponent - 53, 0};
}

Exact PowerOfTen(int exponent) { return {BigInteger(1), exponent, exponent}; }

BigInteger ScaledTo(const Exact& value, int two, int five) {
  BigInteger scaled = value.n;
  scaled.ShiftLeft(value.two - two);
  scaled.MultiplyByPowerOfFive(value.five - five);
  return scaled;
}

// The two on a common scale, as integers.
std::pair<BigInteger, BigInteger> Common(const Exact& a, const Exact& b) {
  const int two = std::min(a.two, b.two);
  const int five = std::min(a.five, b.five);
  return {ScaledTo(a, two, five), ScaledTo(b, two, five)};
}

std::strong_ordering Compare(const Exact& a, const Exact& b) {
  if (a.n.IsZero() || b.n.IsZero()) return !a.n.IsZero() <=> !b.n.IsZero();
  const auto [x, y] = Common(a, b);
  return x <=> y;
}

Exact Sum(const Exact& a, const Exact& b) {
  if (a.n.IsZero()) return b;
  if (b.n.IsZero()) return a;
  auto [x, y] = Common(a, b);
  x.Add(y);
  return {x, std::min(a.two, b.two), std::min(a.five, b.five)};
}

Exact Difference(const Exact& larger, const Exact& smaller) {
  if (smaller.n.IsZero()) return larger;
  auto [x, y] = Common(larger, smaller);
  x.Subtract(y);
  return {x, std::min(larger.two, smaller.two), std::min(larger.five, smaller.five)};
}

Exact Square(const Exact& value) { return {value.n.Times(value.n), 2 * value.two, 2 * value.five}; }

// |side - r| <= threshold, for r the root of `radicand`, on the squares:
// side - threshold <= r <= side + threshold.
bool Within(const Exact& radicand, const Exact& side, bool negative, const Exact& threshold) {
  if (negative) {  // |side - r| = r + |side|
    if (Compare(threshold, side) < 0) return false;
    return Compare(radicand, Square(Difference(threshold, side))) <= 0;
  }
  if (Compare(radicand, Square(Sum(side, threshold))) > 0) return false;
  return Compare(side, threshold) <= 0 ||
         Compare(Square(Difference(side, threshold)), radicand) <= 0;
}

}  // namespace

std::optional<int> CorrectDigits(double radicand, double side) {
  if (!(radicand >= 0)) return std::nullopt;
  constexpr int kMost = 17;
  if (radicand == 0) return side == 0 ? kMost : 0;
  if (!std::isfinite(side)) return 0;
  const Exact a = FromDouble(radicand);
  const Exact y = FromDouble(std::fabs(side));
  const bool negative = side < 0;
  if (!negative && Compare(Square(y), a) == 0) return kMost;

  // e with 100^e <= radicand < 100^(e + 1): the decimal exponent of the root.
  int e = static_cast<int>(std::floor(std::log10(radicand) / 2));
  while (Compare(PowerOfTen(2 * e), a) > 0) --e;
  while (Compare(PowerOfTen(2 * e + 2), a) <= 0) ++e;
  const auto within = [&](int k) {  // 5 * 10^(e - k) = 10^(e - k + 1) / 2
    return Within(a, y, negative, {BigInteger(1), e - k, e - k + 1});
  };
  // The thresholds shrink as k grows: the largest k that holds, by halves.
  if (!within(0)) return 0;
  int holds = 0;
  int fails = kMost + 1;
  while (fails - holds > 1) {
    const int middle = (holds + fails) / 2;
    (within(middle) ? holds : fails) = middle;
  }
  return holds;
}

}  // namespace heron
