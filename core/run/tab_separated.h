// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts on a line of tab-separated columns, as the case tables and the case
// runner write them: each column escaped, a tab, a newline and a backslash
// inside it written \t, \n and \\.

#include <string>
#include <string_view>
#include <vector>

namespace heron {

// The columns of a line, split at every tab; an empty line is one empty
// column.
inline std::vector<std::string_view> SplitAtTabs(std::string_view line) {
  std::vector<std::string_view> columns;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

inline std::string Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A backslash before anything else stands for itself.
inline std::string Unescape(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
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

// The columns of a line, split and unescaped.
inline std::vector<std::string> Columns(std::string_view line) {
  std::vector<std::string> columns;
  for (std::string_view column : SplitAtTabs(line)) columns.push_back(Unescape(column));
  return columns;
}

}  // namespace heron
