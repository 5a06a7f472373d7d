// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a stored step of the iteration is its exact value, or the
// computer's rounding changed it.

namespace heron {

// mean == (x + y) / 2 exactly.
bool MeanIsExact(double x, double y, double mean);

// quotient == a / x exactly, that is quotient * x == a.
bool QuotientIsExact(double a, double x, double quotient);

}  // namespace heron
