// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/executable_path.h"

#include <filesystem>
#include <system_error>

namespace heron {

std::string ExecutablePath(std::string_view fallback) {
  std::error_code error;
  // Linux keeps this link to the running binary; with the error_code overload a failed read
  // selects the fallback instead of throwing.
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(fallback) : path.string();
}

}  // namespace heron
