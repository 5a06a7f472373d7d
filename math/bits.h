// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace heron {

// std::bit_cast, which not every standard library the program is built with
// has (the browser's build takes libc++ 13).
template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

}  // namespace heron
