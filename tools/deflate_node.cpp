// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten.h>

#include <cstdlib>

#include "tools/deflate.h"

namespace heron {
namespace {

// clang-format off: the body is JavaScript.
EM_JS(char*, DeflateInNode, (const char* bytes, int size, int* compressed_size), {
  const zlib = require("zlib");
  const compressed = zlib.deflateSync(HEAPU8.subarray(bytes, bytes + size), {level : 9});
  const out = _malloc(compressed.length);
  HEAPU8.set(compressed, out);
  HEAP32[compressed_size >> 2] = compressed.length;
  return out;
});
// clang-format on

}  // namespace

// The script side allocates the result with _malloc and writes its length through the pointer to
// size. The bytes are copied by that length, as they may contain zeros, and only then is the block
// freed here.
std::string Deflated(std::string_view bytes) {
  int size = 0;
  char* compressed = DeflateInNode(bytes.data(), static_cast<int>(bytes.size()), &size);
  std::string result(compressed, static_cast<std::size_t>(size));
  std::free(compressed);
  return result;
}

}  // namespace heron
