// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/case_runner.h"

#include <algorithm>

#include "core/commands.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/separator.h"

namespace heron {

std::string Escape(std::string_view text) {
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

std::string Unescape(std::string_view text) {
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

std::vector<std::string_view> SplitAtTabs(std::string_view line) {
  std::vector<std::string_view> columns;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

std::string RunCase(std::string_view line, std::int32_t max_loops) {
  std::vector<std::string> columns;
  for (std::string_view column : SplitAtTabs(line)) columns.push_back(Unescape(column));
  columns.resize(std::max<std::size_t>(columns.size(), 2));

  FieldTexts fields;
  fields.setText(Field::Edit1, columns[0]);
  fields.setText(Field::Edit2, columns[1]);
  ComputeOptions options;
  if (columns.size() > 2) {
    if (columns[2].empty()) throw BadCase("the separator column is empty");
    if (!IsSingleCharacter(columns[2])) {
      throw BadCase("the separator \"" + Escape(columns[2]) + "\" is more than one character");
    }
    options.separator = columns[2];
  }
  options.heron.max_loops = max_loops;
  try {
    Compute(fields, options);
  } catch (const Exception& error) {
    return "error\t" + Escape(ErrorBoxText(error.message()));
  }
  return "ok\t" + Escape(fields.text(Field::Edit3)) + "\t" + Escape(fields.text(Field::Edit4));
}

}  // namespace heron
