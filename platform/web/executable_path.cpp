// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/executable_path.h"

#include <emscripten.h>

#include <cstdlib>

namespace heron {
namespace {

// What a program's file is here: the page's, or under node the script's.
// clang-format off: the body is JavaScript.
EM_JS(char*, ProgramFile, (), {
  var path = "";
  if (typeof location !== "undefined" && location.pathname) {
    try {
      path = decodeURIComponent(location.pathname);
    } catch (error) {
      path = location.pathname;
    }
  } else if (typeof process !== "undefined" && process.argv.length > 1) {
    path = process.argv[1];
  }
  return allocateUTF8(path);
});
// clang-format on

}  // namespace

std::string ExecutablePath(std::string_view fallback) {
  char* file = ProgramFile();
  std::string path(file);
  std::free(file);
  return path.empty() ? std::string(fallback) : path;
}

}  // namespace heron
