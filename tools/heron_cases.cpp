// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the compute command on cases read from standard input, one a line.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "core/texts/valid_utf8.h"
#include "core/run/numeric_environment.h"
#include "tools/case_runner.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
  std::int32_t max_loops = std::numeric_limits<std::int32_t>::max();
  bool trace = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--max-loops" && i + 1 < argc) {
      const char* value = argv[++i];
      const auto [end, ec] = std::from_chars(value, value + std::strlen(value), max_loops);
      if (ec != std::errc{} || *end != '\0' || max_loops < 1) {
        std::cerr << "heron-cases: --max-loops needs a whole number from 1 to 2147483647\n";
        return 2;
      }
    } else if (arg == "--trace") {
      trace = true;
    } else {
      std::cerr << "usage: heron-cases [--max-loops N] [--trace] < cases\n";
      return 2;
    }
  }
  heron::EstablishNumericEnvironment();
#ifdef _WIN32
  // The same bytes as elsewhere: no line ends turned into CR LF.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  std::string line;
  // Undecodable bytes of a case come back as U+FFFD, as a window shows them.
  for (long number = 1; std::getline(std::cin, line); ++number) {
    try {
      std::cout << heron::ValidUtf8(heron::RunCase(line, max_loops, trace)) << '\n';
    } catch (const heron::BadCase& bad) {
      std::cout.flush();
      std::cerr << "heron-cases: line " << number << ": " << bad.what() << "\n";
      return 2;
    }
  }
  return std::cout.good() ? 0 : 1;
}
