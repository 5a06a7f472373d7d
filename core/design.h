// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's design as data, in pixels at 96 pixels per inch: what every
// window of the program builds itself from.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/commands.h"

namespace heron::design {

struct Point {
  int x, y;
};

struct Size {
  int width, height;
};

struct Rect {
  int left, top, width, height;
};

struct Colour {
  std::uint8_t red, green, blue;
};

// A font by its name and its character height in pixels at 96 pixels per
// inch. Where the design's font is missing, the stand-in has the same widths.
struct Font {
  std::string_view family;
  std::string_view stand_in;
  int height;
};

inline constexpr std::string_view kCaption = "Wurzel nach Heron von Alexandria";
inline constexpr Point kPosition{242, 114};            // the outer top-left corner, on the screen
inline constexpr Size kOuterSize{425, 266};            // frame and title bar included
inline constexpr Size kControlsExtent{361, 193};       // below it, scroll bars appear
inline constexpr Colour kWindowColour{192, 220, 192};  // clMoneyGreen

// The design's density and the height of "0" in its window font there. At
// another density the window font is scaled by the density; when its "0"
// then differs from kTextHeight, every control scales by the ratio.
inline constexpr int kDesignDpi = 96;
inline constexpr int kTextHeight = 13;

inline constexpr Font kWindowFont{"MS Sans Serif", "DejaVu Sans Condensed", 11};  // the buttons'
inline constexpr Font kLabelFont{"MS Sans Serif", "DejaVu Sans Condensed", 16};  // labels', fields'

// The window font's height at `dpi` pixels per inch.
inline int WindowFontHeight(int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(kWindowFont.height) * dpi / kDesignDpi));
}

// What the controls' positions, sizes and fonts scale by once "0" in the
// window font is `text_height` pixels high.
inline double ControlScale(int text_height) {
  return text_height == kTextHeight ? 1.0 : static_cast<double>(text_height) / kTextHeight;
}

// A length of the design at that scale.
inline int Scaled(int length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

// The controls a window takes the focus on, in tab order.
enum class Control { Edit1, Edit2, Edit3, Edit4, BitBtn1, BitBtn2, BitBtn3 };
inline constexpr Control kTabOrder[] = {Control::Edit1,  Control::Edit2,   Control::Edit3,
                                        Control::Edit4,  Control::BitBtn1, Control::BitBtn2,
                                        Control::BitBtn3};

// Labels take no focus; each is as large as its text in the label font.
struct Label {
  std::string_view name;
  Point position;
  std::string_view caption;
};
inline constexpr Label kLabels[] = {
    {"Label1", {8, 8}, "Eingabe"},       {"Label2", {8, 32}, "Wurzel aus"},
    {"Label3", {176, 64}, "auf"},        {"Label4", {256, 64}, "Stellen genau"},
    {"Label5", {8, 96}, "ist"},          {"Label6", {8, 128}, "Dazu brauchte das Programm"},
    {"Label7", {288, 128}, "Schleifen"},
};

// The edit fields, editable and without a length limit, in the label font.
// The labels have no window of their own, so screen readers name each field
// by the words around it.
struct Edit {
  Field field;
  std::string_view name;
  Rect bounds;
  std::string_view accessible_name;
};
inline constexpr Edit kEdits[] = {
    {Field::Edit1, "Edit1", {8, 56, 65, 28}, "Wurzel aus"},
    {Field::Edit2, "Edit2", {208, 56, 41, 28}, "auf Stellen genau"},
    {Field::Edit3, "Edit3", {32, 88, 329, 28}, "ist"},
    {Field::Edit4, "Edit4", {248, 120, 33, 28}, "Dazu brauchte das Programm Schleifen"},
};

// The buttons' pictures, 18 by 18, left of the caption with 4 pixels
// between them.
enum class Glyph { kTick, kCross, kDoor };
inline constexpr int kGlyphSize = 18;
inline constexpr int kGlyphSpacing = 4;

// The three buttons, in the window font. The "&" marks the mnemonic letter.
enum class Button { BitBtn1, BitBtn2, BitBtn3 };  // clear, compute, end
struct ButtonDesign {
  Button button;
  std::string_view name;
  Rect bounds;
  std::string_view caption;
  Glyph glyph;
};
inline constexpr ButtonDesign kButtons[] = {
    {Button::BitBtn1, "BitBtn1", {128, 160, 113, 33}, "&Löschen", Glyph::kCross},
    {Button::BitBtn2, "BitBtn2", {8, 160, 113, 33}, "&Berechnen", Glyph::kTick},
    {Button::BitBtn3, "BitBtn3", {248, 160, 113, 33}, "&Ende", Glyph::kDoor},
};
inline constexpr Button kDefaultButton = Button::BitBtn2;  // Enter in a field presses it
inline constexpr Button kCancelButton = Button::BitBtn1;   // Escape presses it

inline constexpr const ButtonDesign& DesignOf(Button button) {
  return kButtons[static_cast<int>(button)];
}

// The letter after the "&" of a caption, in upper case; 0 when there is none.
constexpr char MnemonicOf(std::string_view caption) {
  const std::size_t mark = caption.find('&');
  if (mark == std::string_view::npos || mark + 1 >= caption.size()) return 0;
  const char letter = caption[mark + 1];
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace heron::design
