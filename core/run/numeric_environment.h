// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "math/precision.h"

namespace heron {

// What every thread that computes sets up before its first compute: the
// rounding the precision model relies on. A window's start calls it once
// for its own thread; the desktop's worker thread for itself.
inline void EstablishNumericEnvironment() { precision::EstablishNumericEnvironment(); }

}  // namespace heron
