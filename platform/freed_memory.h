// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace heron {

// Gives the memory the process has freed back to the system, where its
// allocator keeps it otherwise (glibc's, after large texts came and went);
// nothing elsewhere.
void ReturnFreedMemory() noexcept;

}  // namespace heron
