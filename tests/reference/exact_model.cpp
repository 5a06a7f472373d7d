// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/exact_model.h"

#include <cmath>
#include <sstream>

namespace heron::reference {
namespace {

// The value m * 2^e. Every double and every sum, half and multiple by ten of
// doubles is one exactly; quotients are rounded as they are formed.
struct Dyadic {
  // The sign sits in m, and the pair is not reduced: 1 * 2^1 and 2 * 2^0 are the same value.
  mpz_class m;
  long e = 0;
};

long BitLength(const mpz_class& value) {
  // mpz_sizeinbase gives 1 for zero, so zero is taken apart; the sign does not count.
  return value == 0 ? 0 : static_cast<long>(mpz_sizeinbase(value.get_mpz_t(), 2));
}

constexpr int kExtendedBits = 64;
constexpr int kDoubleBits = 53;
constexpr long kDoubleMinExponent = -1022;

// (num / den) * 2^scale rounded to `bits` significant bits, to nearest with
// ties to even; with `min_exponent`, no quantum is finer than
// 2^(min_exponent - bits + 1), which gives gradual underflow.
Dyadic RoundRatio(mpz_class num, const mpz_class& den, long scale, int bits,
                  std::optional<long> min_exponent = {}) {
  if (num == 0) return {0, 0};
  const bool negative = num < 0;
  num = abs(num);
  // q = floor(num * 2^s / den) has more than `bits` bits.
  const long s = bits + 2 - (BitLength(num) - BitLength(den));
  // The shift leaves q with bits + 2 or bits + 3 bits. For 1/3 at 53 bits, s is 56 and q =
  // floor(2^56 / 3) has 55.
  mpz_class q, r;
  if (s >= 0) {
    mpz_class shifted = num << static_cast<mp_bitcnt_t>(s);
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), shifted.get_mpz_t(), den.get_mpz_t());
  } else {
    mpz_class shifted = den << static_cast<mp_bitcnt_t>(-s);
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), shifted.get_mpz_t());
  }
  const long base = scale - s;  // the value is (q + r / den') * 2^base
  long exponent = BitLength(q) - 1 + base;
  // Raising the exponent coarsens the quantum, so small values keep fewer bits. For doubles the
  // finest is 2^(-1022 - 53 + 1) = 2^-1074.
  if (min_exponent && exponent < *min_exponent) exponent = *min_exponent;
  const long quantum = exponent - bits + 1;
  const auto drop = static_cast<mp_bitcnt_t>(quantum - base);  // at least 1
  mpz_class kept;
  mpz_fdiv_q_2exp(kept.get_mpz_t(), q.get_mpz_t(), drop);
  // The highest dropped bit says whether at least half a quantum is lost; the lower bits and the
  // remainder r tell an exact tie from more than half.
  const bool half = mpz_tstbit(q.get_mpz_t(), drop - 1) != 0;
  mpz_class below_half;
  mpz_fdiv_r_2exp(below_half.get_mpz_t(), q.get_mpz_t(), drop - 1);
  const bool above = below_half != 0 || r != 0;
  // A tie moves only an odd kept up to even. The carry can make kept 2^bits, one bit longer than
  // asked, with the value still right.
  if (half && (above || mpz_odd_p(kept.get_mpz_t()))) ++kept;
  return {negative ? mpz_class(-kept) : kept, quantum};
}

Dyadic Round(const Dyadic& value, int bits, std::optional<long> min_exponent = {}) {
  return RoundRatio(value.m, 1, value.e, bits, min_exponent);
}

Dyadic FromDouble(double value) {
  // frexp and ldexp lose nothing: 1.0 gives 0.5 and exponent 1, so m = 2^52 and e = -52. The value
  // must be finite, and a negative zero loses its sign here.
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  return {mpz_class(std::ldexp(fraction, 53)), exponent - 53L};
}

std::optional<double> ToDouble(const Dyadic& value) {
  const Dyadic rounded = Round(value, kDoubleBits, kDoubleMinExponent);
  // A negative value that underflows keeps its sign as -0.0; a zero that comes in gives 0.0.
  if (rounded.m == 0) return value.m < 0 ? -0.0 : 0.0;
  // Tested after rounding, so a value just under 2^1024 that rounds up to it overflows too.
  if (BitLength(abs(rounded.m)) - 1 + rounded.e >= 1024) return std::nullopt;
  return std::ldexp(rounded.m.get_d(), static_cast<int>(rounded.e));  // exact
}

Dyadic Add(const Dyadic& a, const Dyadic& b) {
  // With the smaller exponent both shifts go left and drop no bits: 3 * 2^2 + 1 * 2^0 becomes 12 +
  // 1 at exponent 0.
  const long e = std::min(a.e, b.e);
  return {(a.m << static_cast<mp_bitcnt_t>(a.e - e)) + (b.m << static_cast<mp_bitcnt_t>(b.e - e)),
          e};
}

Dyadic Negated(Dyadic value) {
  value.m = -value.m;
  return value;
}

bool MagnitudeBelow(const Dyadic& a, const Dyadic& b) {
  const long e = std::min(a.e, b.e);
  return abs(a.m << static_cast<mp_bitcnt_t>(a.e - e)) <
         abs(b.m << static_cast<mp_bitcnt_t>(b.e - e));
}

// Each operation formed exactly, rounded to 64 bits, then stored as a double.
std::optional<double> Store(const Dyadic& extended) { return ToDouble(extended); }
// No least exponent is given, so underflow happens only on storing as a double.
Dyadic Extend(const Dyadic& exact) { return Round(exact, kExtendedBits); }

Dyadic Quotient(double a, double b) {
  const Dyadic x = FromDouble(a);
  const Dyadic y = FromDouble(b);
  mpz_class num = x.m;
  mpz_class den = y.m;
  // RoundRatio takes the sign from the numerator alone and needs a positive denominator. The
  // callers keep b from being 0.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return RoundRatio(num, den, x.e - y.e, kExtendedBits);
}

Dyadic Scaled(double value, int times_ten) {  // value * 10 or value / 10
  const Dyadic x = FromDouble(value);
  // Ten times a dyadic value is dyadic and rounded once; a tenth mostly is not, so RoundRatio
  // forms the quotient itself.
  return times_ten > 0 ? Extend({x.m * 10, x.e}) : RoundRatio(x.m, 10, x.e, kExtendedBits);
}

}  // namespace

mpq_class Extended(const mpq_class& exact) {
  const Dyadic rounded = RoundRatio(exact.get_num(), exact.get_den(), 0, kExtendedBits);
  mpq_class value(rounded.m);
  value = rounded.e >= 0
              ? mpq_class(value * (mpz_class(1) << static_cast<mp_bitcnt_t>(rounded.e)))
              : mpq_class(value / (mpz_class(1) << static_cast<mp_bitcnt_t>(-rounded.e)));
  value.canonicalize();
  return value;
}

Rounded64 To64Bits(const mpq_class& positive) {
  Dyadic rounded = RoundRatio(positive.get_num(), positive.get_den(), 0, kExtendedBits);
  if (BitLength(rounded.m) > kExtendedBits) {  // rounded up to the next power of two
    // The significand is then 2^64, with 65 bits, so halving it loses nothing.
    rounded.m >>= 1;
    ++rounded.e;
  }
  return {rounded.m, rounded.e};
}

std::optional<double> StoreDouble(const mpq_class& value) {
  return ToDouble(RoundRatio(value.get_num(), value.get_den(), 0, kDoubleBits, kDoubleMinExponent));
}

Result HeronRoot(double radicand, std::int32_t places, std::int32_t max_loops,
                 std::vector<std::pair<double, double>>* sides) {
  // The first rectangle has the sides radicand and 1, so its area is the radicand.
  return HeronRootFrom(radicand, radicand, 1, places, max_loops, sides);
}

Result HeronRootFrom(double radicand, double x0, std::optional<double> y0, std::int32_t places,
                     std::int32_t max_loops, std::vector<std::pair<double, double>>* sides) {
  double bound = 0.4;
  // Each division is rounded and stored, so the bound carries the model's own errors: two places
  // give 0.4, 0.04, 0.004. Once it is 0 further steps change nothing.
  for (std::int32_t i = 0; i < places && bound != 0; ++i) bound = *Store(Scaled(bound, -1));

  double x = x0;
  if (!y0) {
    if (x0 == 0) return {radicand == 0 ? Outcome::kInvalidOp : Outcome::kZeroDivide};
    y0 = Store(Quotient(radicand, x0));
    if (!y0) return {Outcome::kOverflow};
  }
  double y = *y0;
  std::int32_t loops = 0;
  for (;;) {
    // The sum stays at 64 bits; halving it there is exact.
    Dyadic sum = Extend(Add(FromDouble(x), FromDouble(y)));
    sum.e -= 1;
    // The mean of two doubles is never beyond the larger one, so this store cannot overflow.
    x = *Store(sum);
    // Opposite sides cancel: radicand -1 starts with -1 and 1, and their mean is 0.
    if (x == 0) return {radicand == 0 ? Outcome::kInvalidOp : Outcome::kZeroDivide};
    const std::optional<double> quotient = Store(Quotient(radicand, x));
    if (!quotient) return {Outcome::kOverflow};
    y = *quotient;
    ++loops;
    // Noted before the test, so the loop that ends the run is in the list too.
    if (sides) sides->emplace_back(x, y);
    const Dyadic difference = Extend(Add(FromDouble(x), Negated(FromDouble(y))));
    // The comparison is strict, so a bound of 0 is never met, not even by equal sides.
    if (MagnitudeBelow(difference, FromDouble(bound))) break;
    // Checked after the test: a run that meets the bound in its last allowed loop still gives a
    // root, and one loop runs in any case.
    if (loops >= max_loops) return {Outcome::kNoConvergence};
  }

  // The root comes from y, not x. For radicand 2 and one place, the second loop has y = 1.41176;
  // times 10 plus 0.5 is 14.6176, cut to 14, and a tenth of that is 1.4.
  double scaled = y;
  for (std::int32_t i = 0; i < places && scaled != 0; ++i) {
    const std::optional<double> product = Store(Scaled(scaled, 1));
    if (!product) return {Outcome::kOverflow};
    scaled = *product;
  }
  scaled = *Store(Extend(Add(FromDouble(scaled), Dyadic{1, -1})));
  // The range of a signed 64-bit integer: -2^63 is in, 2^63 is out.
  if (!(std::fabs(scaled) < 0x1p63 || scaled == -0x1p63)) return {Outcome::kInvalidOp};
  // The cut toward zero, then the integer stored as a double.
  const mpz_class cut(std::trunc(scaled));
  double root = *Store(Dyadic{cut, 0});
  for (std::int32_t i = 0; i < places && root != 0; ++i) root = *Store(Scaled(root, -1));
  return {Outcome::kRoot, root, loops};
}

std::optional<int> CorrectDigits(double radicand, double side, int digits) {
  if (radicand < 0) return std::nullopt;
  if (radicand == 0) return side == 0 ? 17 : 0;
  // About 3.33 bits a digit, and some to spare.
  const mp_bitcnt_t bits = static_cast<mp_bitcnt_t>(digits) * 10 / 3 + 16;
  const mpf_class root = sqrt(mpf_class(radicand, bits));
  const mpf_class gap = abs(mpf_class(side, bits) - root);
  // e: 10^e <= root < 10^(e + 1).
  long e = static_cast<long>(std::floor(std::log10(radicand) / 2));
  // The power comes from repeated multiplication at the working precision; a negative exponent
  // takes the reciprocal at the end.
  auto power = [&](long exponent) {
    mpf_class value(1, bits);
    mpf_class ten(10, bits);
    for (long i = 0; i < std::labs(exponent); ++i) value *= ten;
    return exponent < 0 ? mpf_class(1 / value, bits) : value;
  };
  while (power(e) > root) --e;
  while (power(e + 1) <= root) ++e;
  int best = 0;
  // The limit shrinks tenfold with k. For radicand 2 and side 1.4 the gap 0.0142 passes 0.05 at k
  // = 2 but not 0.005 at k = 3, so 2 digits count. A side that fails even k = 0 also gives 0.
  for (int k = 0; k <= 17; ++k) {
    if (gap <= 5 * power(e - k)) best = k;
  }
  return best;
}

std::string ToString(const Result& result) {
  std::ostringstream text;
  switch (result.outcome) {
    case Outcome::kRoot:
      text << std::hexfloat << result.root << " after " << std::dec << result.loops << " loops";
      break;
    case Outcome::kZeroDivide:
      text << "EZeroDivide";
      break;
    case Outcome::kOverflow:
      text << "EOverflow";
      break;
    case Outcome::kInvalidOp:
      text << "EInvalidOp";
      break;
    case Outcome::kNoConvergence:
      text << "ENoConvergence";
      break;
  }
  return text.str();
}

}  // namespace heron::reference
