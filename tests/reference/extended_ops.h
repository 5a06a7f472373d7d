// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operations of the precision model through the x87 80-bit type: each
// one formed at 64-bit precision and rounded to a double when stored. A
// second oracle for the tests and the floor of the loop benchmark, on x86-64.

#include <cmath>

static_assert(sizeof(long double) > sizeof(double) && __LDBL_MANT_DIG__ == 64,
              "the 80-bit oracle needs the x87 extended format");

namespace heron::extended_ops {

using Extended = long double;

inline double Mean(double x, double y) {
  return static_cast<double>((static_cast<Extended>(x) + y) * 0.5L);
}
inline double Quotient(double a, double b) {
  return static_cast<double>(static_cast<Extended>(a) / b);
}
inline bool DifferenceBelow(double x, double y, double bound) {
  return std::fabs(static_cast<Extended>(x) - y) < bound;
}
inline double TimesTen(double value) {
  return static_cast<double>(static_cast<Extended>(value) * 10);
}
inline double DividedByTen(double value) {
  return static_cast<double>(static_cast<Extended>(value) / 10);
}
inline double PlusHalf(double value) {
  return static_cast<double>(static_cast<Extended>(value) + 0.5L);
}

}  // namespace heron::extended_ops
