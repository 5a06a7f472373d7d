#include "tests/reference/exact_model.h"

#include <cmath>
#include <sstream>

namespace heron::reference {
namespace {

// floor(log2(|value|)) for a nonzero value.
long Exponent(const mpq_class& value) {
  const mpz_class num = abs(value.get_num());
  const mpz_class& den = value.get_den();
  long e = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
  // 2^e <= |value| < 2^(e+1), found by comparing with the power.
  mpq_class power = 1;
  if (e >= 0) {
    mpz_class p = 1;
    p <<= static_cast<mp_bitcnt_t>(e);
    power = p;
  } else {
    mpz_class p = 1;
    p <<= static_cast<mp_bitcnt_t>(-e);
    power = mpq_class(1, p);
  }
  const mpq_class magnitude = abs(value);
  while (magnitude < power) {
    power /= 2;
    --e;
  }
  while (magnitude >= power * 2) {
    power *= 2;
    ++e;
  }
  return e;
}

mpq_class PowerOfTwo(long k) {
  mpz_class p = 1;
  p <<= static_cast<mp_bitcnt_t>(k < 0 ? -k : k);
  return k < 0 ? mpq_class(1, p) : mpq_class(p);
}

}  // namespace

mpq_class RoundToBits(const mpq_class& value, int bits, std::optional<long> min_exponent) {
  if (value == 0) return 0;
  long e = Exponent(value);
  if (min_exponent && e < *min_exponent) e = *min_exponent;
  const mpq_class quantum = PowerOfTwo(e - bits + 1);
  const mpq_class scaled = abs(value) / quantum;
  mpz_class whole = scaled.get_num() / scaled.get_den();  // truncated
  const mpq_class rest = scaled - whole;
  if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && mpz_odd_p(whole.get_mpz_t()))) ++whole;
  mpq_class rounded = mpq_class(whole) * quantum;
  rounded.canonicalize();
  return value < 0 ? mpq_class(-rounded) : rounded;
}

mpq_class Extended(const mpq_class& exact) { return RoundToBits(exact, 64); }

std::optional<double> StoreDouble(const mpq_class& value) {
  const mpq_class rounded = RoundToBits(value, 53, -1022);
  if (rounded == 0) return value < 0 ? -0.0 : 0.0;
  if (Exponent(rounded) >= 1024) return std::nullopt;
  // Exact: a 53-bit integer times a power of two within the double range.
  const long k = Exponent(rounded) - 52 < -1074 ? -1074 : Exponent(rounded) - 52;
  const mpq_class mantissa = rounded / PowerOfTwo(k);
  return std::ldexp(mantissa.get_d(), static_cast<int>(k));
}

Result HeronRoot(double radicand, std::int32_t places, std::int32_t max_loops) {
  const mpq_class r(radicand);
  auto store = [](const mpq_class& exact) { return StoreDouble(Extended(exact)); };

  double bound = 0.4;
  for (std::int32_t i = 0; i < places && bound != 0; ++i) bound = *store(mpq_class(bound) / 10);

  double x = radicand;
  double y = 1;
  std::int32_t loops = 0;
  for (;;) {
    // The sum stays at 64 bits; halving it is exact there.
    const mpq_class sum = Extended(mpq_class(x) + mpq_class(y));
    x = *StoreDouble(sum / 2);
    if (x == 0) return {radicand == 0 ? Outcome::kInvalidOp : Outcome::kZeroDivide};
    const std::optional<double> quotient = store(r / mpq_class(x));
    if (!quotient) return {Outcome::kOverflow};
    y = *quotient;
    ++loops;
    if (abs(Extended(mpq_class(x) - mpq_class(y))) < mpq_class(bound)) break;
    if (loops >= max_loops) return {Outcome::kNoConvergence};
  }

  double scaled = y;
  for (std::int32_t i = 0; i < places && scaled != 0; ++i) {
    const std::optional<double> product = store(mpq_class(scaled) * 10);
    if (!product) return {Outcome::kOverflow, 0, loops};
    scaled = *product;
  }
  scaled = *store(mpq_class(scaled) + mpq_class(1, 2));
  const mpq_class limit = PowerOfTwo(63);
  if (mpq_class(scaled) >= limit || mpq_class(scaled) < -limit) return {Outcome::kInvalidOp};
  mpz_class cut(mpq_class(scaled).get_num() / mpq_class(scaled).get_den());  // toward zero
  double root = *StoreDouble(mpq_class(cut));
  for (std::int32_t i = 0; i < places && root != 0; ++i) root = *store(mpq_class(root) / 10);
  return {Outcome::kRoot, root, loops};
}

std::string ToString(const Result& result) {
  std::ostringstream text;
  switch (result.outcome) {
    case Outcome::kRoot:
      text << std::hexfloat << result.root << " after " << std::dec << result.loops << " loops";
      break;
    case Outcome::kZeroDivide: text << "EZeroDivide"; break;
    case Outcome::kOverflow: text << "EOverflow"; break;
    case Outcome::kInvalidOp: text << "EInvalidOp"; break;
    case Outcome::kNoConvergence: text << "ENoConvergence"; break;
  }
  return text.str();
}

}  // namespace heron::reference
