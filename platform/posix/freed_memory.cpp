// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/freed_memory.h"

#include <cstdlib>  // which C library this is
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace heron {

void ReturnFreedMemory() noexcept {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace heron
