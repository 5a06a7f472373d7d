// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's layout and its key scenarios, tests/gui/window_layout.tsv
// and tests/gui/window_keys.tsv, as the tests of every real window read
// them.

#include <array>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/tab_separated.h"

namespace heron::window_data {

inline std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path + " not found");
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with('#')) rows.push_back(Columns(line));
  }
  return rows;
}

inline std::optional<int> NumberIn(const std::string& column) {
  if (column.empty()) return std::nullopt;
  return std::stoi(column);
}

// A window or control where the design puts it; a label has no size.
struct Placed {
  std::string name;
  int left = 0, top = 0;
  std::optional<int> width, height;
  std::optional<int> font;  // the pixel height of its font
  std::string caption;
};

inline std::vector<Placed> LoadLayout(const std::string& data_directory) {
  std::vector<Placed> layout;
  for (const auto& row : ReadTable(data_directory + "/window_layout.tsv")) {
    if (row.size() != 7) throw std::runtime_error("a layout line of " + row[0] + " is malformed");
    layout.push_back({row[0], std::stoi(row[1]), std::stoi(row[2]), NumberIn(row[3]),
                      NumberIn(row[4]), NumberIn(row[5]), row[6]});
  }
  return layout;
}

// The texts of Edit1 to Edit4 and the name of the control with the focus.
struct WindowState {
  std::array<std::string, 4> fields;
  std::string focus;

  bool operator==(const WindowState&) const = default;
};

struct KeyScenario {
  std::string what;
  WindowState before;
  std::vector<std::string> modifiers;  // "Shift", "Ctrl", "Alt"
  std::string key;                     // "Enter", "Escape", "Space", "Tab" or a letter
  WindowState after;
};

inline std::vector<KeyScenario> LoadKeyScenarios(const std::string& data_directory) {
  std::vector<KeyScenario> scenarios;
  for (const auto& row : ReadTable(data_directory + "/window_keys.tsv")) {
    if (row.size() != 12) throw std::runtime_error("the key line \"" + row[0] + "\" is malformed");
    KeyScenario scenario;
    scenario.what = row[0];
    scenario.before = {{row[1], row[2], row[3], row[4]}, row[5]};
    std::string_view keys = row[6];
    for (std::size_t plus; (plus = keys.find('+')) != std::string_view::npos;) {
      scenario.modifiers.emplace_back(keys.substr(0, plus));
      keys.remove_prefix(plus + 1);
    }
    scenario.key = keys;
    scenario.after = {{row[7], row[8], row[9], row[10]}, row[11]};
    scenarios.push_back(std::move(scenario));
  }
  return scenarios;
}

}  // namespace heron::window_data
