// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a stored step of the iteration is its exact value, or the
// computer's rounding changed it.

namespace heron {

// mean == (x + y) / 2 exactly.
bool MeanIsExact(double x, double y, double mean);

// quotient == a / x exactly, that is quotient * x == a.
bool QuotientIsExact(double a, double x, double quotient);

// The rounding's steps: scaled == side * 10^places + 1/2 exactly, and
// root == truncated / 10^places exactly (places above 0).
bool ScaledIsExact(double side, int places, double scaled);
bool DividedIsExact(double truncated, int places, double root);

}  // namespace heron
