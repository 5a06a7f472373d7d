// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page names the window's controls as the design does.

#include <optional>
#include <string_view>

#include "core/window/design.h"

namespace heron {

inline std::optional<design::Control> ControlNamed(std::string_view name) {
  for (const design::ControlDesign& row : design::kControls) {
    if (row.name == name) return row.control;
  }
  return std::nullopt;
}

inline std::optional<design::Button> ButtonNamed(std::string_view name) {
  const std::optional<design::Control> control = ControlNamed(name);
  return control ? design::ButtonOf(*control) : std::nullopt;
}

}  // namespace heron
