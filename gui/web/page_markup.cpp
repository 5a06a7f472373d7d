// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's markup that must stand before its module arrives: the
// note that it is loading, and what the page says if the module cannot be
// had. The page's scripts only show one of the causes.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "core/texts.h"

namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: heron-page-markup OUT.html\n";
    return 2;
  }
  namespace texts = heron::texts;
  std::ofstream out(argv[1]);
  out << "<p id=\"loading\" class=\"loading\" role=\"status\">" << Escaped(texts::kLoading)
      << "</p>\n"
      << "<section id=\"load-failed\" class=\"load-failed\" role=\"alert\" hidden>\n"
      << "<h1>" << Escaped(texts::kLoadFailed) << "</h1>\n";
  const std::pair<std::string_view, std::string_view> causes[] = {
      {"webassembly", texts::kLoadNoWebAssembly},
      {"file", texts::kLoadMissingFile},
      {"module", texts::kLoadModuleFailed},
  };
  for (const auto& [cause, text] : causes) {
    out << "<p data-cause=\"" << cause << "\" hidden>" << Escaped(text) << "</p>\n";
  }
  out << "<p>" << Escaped(texts::kLoadWhatToDo) << "</p>\n"
      << "<p class=\"details\" hidden>" << Escaped(texts::kLoadDetails) << "<code></code></p>\n"
      << "</section>\n";
  return out ? 0 : 1;
}
