// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace heron::texts {

// What `heron --help` prints: the program, then the keys of the window as
// the key rules and the design give them, then the options.
std::string UsageText();

}  // namespace heron::texts
