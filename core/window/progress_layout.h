// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/window/design.h"
#include "core/window/progress_units.h"

namespace heron::design {

// The progress window: a text with the loop count, a moving bar and the
// button "Abbrechen", in the window font, laid out in dialog units so that it
// grows with its font as a dialog does.
struct DialogLayout {
  Size client;
  Rect text;
  Rect bar;
  Rect cancel;
};
inline constexpr DialogLayout kProgressLayout{{HERON_PROGRESS_WIDTH, HERON_PROGRESS_HEIGHT},
                                              {HERON_PROGRESS_TEXT},
                                              {HERON_PROGRESS_BAR},
                                              {HERON_PROGRESS_CANCEL}};

// Dialog units to pixels, by the font's mean character width and its height.
constexpr Rect DialogToPixels(Rect units, int char_width, int char_height) {
  return {units.left * char_width / 4, units.top * char_height / 8, units.width * char_width / 4,
          units.height * char_height / 8};
}

// The characters whose mean width is a font's dialog base width.
inline constexpr std::string_view kDialogBaseCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace heron::design
