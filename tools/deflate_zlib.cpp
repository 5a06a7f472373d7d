// SPDX-License-Identifier: GPL-3.0-or-later
#include <zlib.h>

#include <stdexcept>

#include "tools/deflate.h"

namespace heron {

// Compresses the bytes into a buffer of zlib's worst-case size and then cuts it to the length
// written.
std::string Deflated(std::string_view bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string compressed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("the bytes cannot be compressed");
  }
  // compress2 has replaced the bound in size with the real length.
  compressed.resize(size);
  return compressed;
}

}  // namespace heron
