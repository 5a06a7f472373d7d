// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's design as data, in pixels at 96 pixels per inch: what every
// window of the program builds itself from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/window/fields.h"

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

// The window font (W) and the labels' and fields' font (L).
inline constexpr Font kWindowFont{"MS Sans Serif", "DejaVu Sans Condensed", 11};  // W
inline constexpr Font kLabelFont{"MS Sans Serif", "DejaVu Sans Condensed", 16};   // L

// The buttons' pictures, 18 by 18, left of the caption with 4 pixels
// between them.
enum class Glyph { kTick, kCross, kDoor };
inline constexpr int kGlyphSize = 18;
inline constexpr int kGlyphSpacing = 4;

// The fourteen controls, in design order, which is also their order of
// creation.
enum class Control {
  Label1,
  Label2,
  Label3,
  Label4,
  Label5,
  Label6,
  Label7,
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  BitBtn1,
  BitBtn2,
  BitBtn3,
};
enum class Button { BitBtn1, BitBtn2, BitBtn3 };

// Labels take no focus and have no window of their own; each is as large as
// its text in its font. Edit fields are editable and have no length limit.
// Buttons show their glyph left of the caption, whose "&" marks the mnemonic
// letter.
enum class Kind { kLabel, kEdit, kButton };

// What a control is for.
enum class Role {
  kText,      // a label: part of the window's sentence
  kRadicand,  // the edit fields
  kPlaces,
  kRoot,
  kLoopCount,
  kClear,  // the buttons' commands
  kCompute,
  kEnd,
};

enum class Typeface { kWindow, kLabel };  // fonts W and L

inline constexpr int kNoTabStop = -1;

struct ControlDesign {
  Control control;
  Kind kind;
  Role role;
  std::string_view name;
  Rect bounds;  // a label's size is what its text gives in its font
  std::string_view caption;
  Typeface typeface;
  int tab_order;  // kNoTabStop for a label
  // A screen reader's name for a field: the words around it, since the
  // labels have no window of their own.
  std::string_view accessible_name = {};
  Glyph glyph = Glyph::kTick;  // a button's
};

inline constexpr ControlDesign kControls[] = {
    {Control::Label1,
     Kind::kLabel,
     Role::kText,
     "Label1",
     {8, 8, 59, 20},
     "Eingabe",
     Typeface::kLabel,
     kNoTabStop},
    {Control::Label2,
     Kind::kLabel,
     Role::kText,
     "Label2",
     {8, 32, 79, 20},
     "Wurzel aus",
     Typeface::kLabel,
     kNoTabStop},
    {Control::Label3,
     Kind::kLabel,
     Role::kText,
     "Label3",
     {176, 64, 23, 20},
     "auf",
     Typeface::kLabel,
     kNoTabStop},
    {Control::Label4,
     Kind::kLabel,
     Role::kText,
     "Label4",
     {256, 64, 98, 20},
     "Stellen genau",
     Typeface::kLabel,
     kNoTabStop},
    {Control::Label5,
     Kind::kLabel,
     Role::kText,
     "Label5",
     {8, 96, 16, 20},
     "ist",
     Typeface::kLabel,
     kNoTabStop},
    {Control::Label6,
     Kind::kLabel,
     Role::kText,
     "Label6",
     {8, 128, 212, 20},
     "Dazu brauchte das Programm",
     Typeface::kLabel,
     kNoTabStop},
    {Control::Label7,
     Kind::kLabel,
     Role::kText,
     "Label7",
     {288, 128, 66, 20},
     "Schleifen",
     Typeface::kLabel,
     kNoTabStop},
    {Control::Edit1,
     Kind::kEdit,
     Role::kRadicand,
     "Edit1",
     {8, 56, 65, 28},
     "",
     Typeface::kLabel,
     0,
     "Wurzel aus"},
    {Control::Edit2,
     Kind::kEdit,
     Role::kPlaces,
     "Edit2",
     {208, 56, 41, 28},
     "",
     Typeface::kLabel,
     1,
     "auf Stellen genau"},
    {Control::Edit3,
     Kind::kEdit,
     Role::kRoot,
     "Edit3",
     {32, 88, 329, 28},
     "",
     Typeface::kLabel,
     2,
     "ist"},
    {Control::Edit4,
     Kind::kEdit,
     Role::kLoopCount,
     "Edit4",
     {248, 120, 33, 28},
     "",
     Typeface::kLabel,
     3,
     "Dazu brauchte das Programm Schleifen"},
    {Control::BitBtn1,
     Kind::kButton,
     Role::kClear,
     "BitBtn1",
     {128, 160, 113, 33},
     "&Löschen",
     Typeface::kWindow,
     4,
     {},
     Glyph::kCross},
    {Control::BitBtn2,
     Kind::kButton,
     Role::kCompute,
     "BitBtn2",
     {8, 160, 113, 33},
     "&Berechnen",
     Typeface::kWindow,
     5,
     {},
     Glyph::kTick},
    {Control::BitBtn3,
     Kind::kButton,
     Role::kEnd,
     "BitBtn3",
     {248, 160, 113, 33},
     "&Ende",
     Typeface::kWindow,
     6,
     {},
     Glyph::kDoor},
};
inline constexpr std::size_t kControlCount = std::size(kControls);

// Where a control's row stands in kControls, and so in any table a window
// keeps of its controls.
constexpr std::size_t IndexOf(Control control) { return static_cast<std::size_t>(control); }

constexpr const ControlDesign& DesignOf(Control control) { return kControls[IndexOf(control)]; }

constexpr Control ControlOf(Field field) {
  switch (field) {
    case Field::Edit1:
      return Control::Edit1;
    case Field::Edit2:
      return Control::Edit2;
    case Field::Edit3:
      return Control::Edit3;
    case Field::Edit4:
      return Control::Edit4;
  }
  return Control::Edit1;
}

constexpr Control ControlOf(Button button) {
  switch (button) {
    case Button::BitBtn1:
      return Control::BitBtn1;
    case Button::BitBtn2:
      return Control::BitBtn2;
    case Button::BitBtn3:
      return Control::BitBtn3;
  }
  return Control::BitBtn1;
}

constexpr std::optional<Field> FieldOf(Control control) {
  for (Field field : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4}) {
    if (ControlOf(field) == control) return field;
  }
  return std::nullopt;
}

constexpr std::optional<Button> ButtonOf(Control control) {
  for (Button button : {Button::BitBtn1, Button::BitBtn2, Button::BitBtn3}) {
    if (ControlOf(button) == control) return button;
  }
  return std::nullopt;
}

constexpr const ControlDesign& DesignOf(Field field) { return DesignOf(ControlOf(field)); }
constexpr const ControlDesign& DesignOf(Button button) { return DesignOf(ControlOf(button)); }

inline constexpr Button kButtons[] = {Button::BitBtn1, Button::BitBtn2, Button::BitBtn3};
inline constexpr Field kFields[] = {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4};

// The button whose command a role is.
constexpr Button ButtonFor(Role role) {
  for (Button button : kButtons) {
    if (DesignOf(button).role == role) return button;
  }
  return Button::BitBtn1;
}

inline constexpr Button kDefaultButton = Button::BitBtn2;  // Enter in a field presses it
inline constexpr Button kCancelButton = Button::BitBtn1;   // Escape presses it

// The controls that take the focus, by their tab positions.
inline constexpr std::array<Control, 7> kTabOrder = [] {
  std::array<Control, 7> order{};
  for (const ControlDesign& row : kControls) {
    if (row.tab_order != kNoTabStop) order[static_cast<std::size_t>(row.tab_order)] = row.control;
  }
  return order;
}();

// The letter after the "&" of a caption, in upper case; 0 when there is none.
constexpr char MnemonicOf(std::string_view caption) {
  const std::size_t mark = caption.find('&');
  if (mark == std::string_view::npos || mark + 1 >= caption.size()) return 0;
  const char letter = caption[mark + 1];
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// A caption as plain text: without the "&" that marks its mnemonic.
inline std::string WithoutMnemonic(std::string_view caption) {
  std::string text(caption);
  if (const std::size_t mark = text.find('&'); mark != std::string::npos) text.erase(mark, 1);
  return text;
}

// The checks that keep the table and the enums together.
namespace checks {

constexpr Kind KindOf(Control control) {
  if (FieldOf(control)) return Kind::kEdit;
  if (ButtonOf(control)) return Kind::kButton;
  return Kind::kLabel;
}

constexpr bool RowsMatchTheirControls() {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlDesign& row = kControls[i];
    if (IndexOf(row.control) != i || row.kind != KindOf(row.control)) return false;
    if ((row.kind == Kind::kLabel) != (row.tab_order == kNoTabStop)) return false;
    if ((row.kind == Kind::kLabel) != (row.role == Role::kText)) return false;
    if ((row.kind == Kind::kEdit) == row.accessible_name.empty()) return false;
    if ((row.kind == Kind::kButton) != (MnemonicOf(row.caption) != 0)) return false;
  }
  return true;
}

constexpr bool TabPositionsAreEachOnce() {
  int seen = 0;
  for (const ControlDesign& row : kControls) {
    if (row.tab_order == kNoTabStop) continue;
    if (row.tab_order < 0 || row.tab_order >= static_cast<int>(kTabOrder.size())) return false;
    if ((seen & (1 << row.tab_order)) != 0) return false;
    seen |= 1 << row.tab_order;
  }
  return seen == (1 << kTabOrder.size()) - 1;
}

constexpr bool MnemonicsAreEachOnce() {
  for (Button a : kButtons) {
    for (Button b : kButtons) {
      if (a != b && MnemonicOf(DesignOf(a).caption) == MnemonicOf(DesignOf(b).caption)) {
        return false;
      }
    }
  }
  return true;
}

static_assert(RowsMatchTheirControls());
static_assert(TabPositionsAreEachOnce());
static_assert(MnemonicsAreEachOnce());
static_assert(DesignOf(kDefaultButton).role == Role::kCompute);
static_assert(DesignOf(kCancelButton).role == Role::kClear);
static_assert(DesignOf(Field::Edit1).role == Role::kRadicand);
static_assert(DesignOf(Field::Edit2).role == Role::kPlaces);
static_assert(DesignOf(Field::Edit3).role == Role::kRoot);
static_assert(DesignOf(Field::Edit4).role == Role::kLoopCount);

}  // namespace checks

}  // namespace heron::design
