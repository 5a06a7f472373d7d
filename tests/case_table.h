// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The case tables of tests/data/ as the suites read them: one case a line,
// its columns as core/run/tab_separated.h writes them, and lines starting with
// "#" for comments.

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/tab_separated.h"

namespace heron::testing_cases {

struct CaseLine {
  std::string line;                  // as written, for a failure's message
  std::vector<std::string> columns;  // unescaped
};

// The cases of tests/data/NAME.tsv.
inline std::vector<CaseLine> LoadCaseTable(std::string_view name) {
  const std::string path =
      std::string(HERON_SOURCE_DIR "/tests/data/") + std::string(name) + ".tsv";
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path + " not found");
  std::vector<CaseLine> cases;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('#')) continue;
    cases.push_back({line, Columns(line)});
  }
  return cases;
}

}  // namespace heron::testing_cases
