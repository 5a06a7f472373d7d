// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The case tables of tests/data/ as the suites read them: one case a line,
// its columns separated by tabs, tabs, newlines and backslashes inside a
// column written \t, \n and \\, and lines starting with "#" for comments.

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace heron::testing_cases {

inline std::vector<std::string_view> SplitAtTabs(std::string_view line) {
  std::vector<std::string_view> columns;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

inline std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 't' || next == 'n' || next == '\\') {
        plain += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
        ++i;
        continue;
      }
    }
    plain += text[i];
  }
  return plain;
}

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
    CaseLine c{line, {}};
    for (std::string_view column : SplitAtTabs(line)) c.columns.push_back(Unescape(column));
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace heron::testing_cases
