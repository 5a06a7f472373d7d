// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hard radicand texts of tests/data/radicands.tsv, each with the value
// its conversion must give.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/case_names.h"
#include "tests/case_table.h"

namespace heron::testing_cases {

struct RadicandCase {
  std::string name;  // from the comment above it, as a test name
  std::string text;
  bool refused = false;
  std::uint64_t significand = 0;
  int exponent = 0;
  double stored = 0;
};

inline void PrintTo(const RadicandCase& c, std::ostream* out) { *out << c.name; }

inline std::vector<RadicandCase> LoadRadicandCases() {
  std::ifstream file(HERON_SOURCE_DIR "/tests/data/radicands.tsv");
  if (!file) throw std::runtime_error("tests/data/radicands.tsv not found");
  std::vector<RadicandCase> cases;
  std::string comment, line;
  while (std::getline(file, line)) {
    if (line.starts_with("# ")) {
      comment = line.substr(2);
      continue;
    }
    RadicandCase c;
    c.name = TestName(comment);
    const std::vector<std::string_view> columns = SplitAtTabs(line);
    c.text = columns[0];
    if (columns.size() == 2 && columns[1] == "refused") {
      c.refused = true;
    } else if (columns.size() == 4) {
      std::from_chars(columns[1].data() + 2, columns[1].data() + columns[1].size(), c.significand,
                      16);
      std::from_chars(columns[2].data(), columns[2].data() + columns[2].size(), c.exponent);
      // A hexadecimal float or "inf", which the C library reads in the C
      // locale the suites run in.
      c.stored = std::strtod(std::string(columns[3]).c_str(), nullptr);
    } else {
      throw std::runtime_error("malformed case: " + line.substr(0, 80));
    }
    cases.push_back(c);
  }
  return cases;
}

}  // namespace heron::testing_cases
