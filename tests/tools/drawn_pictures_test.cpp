// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/drawn_pictures.h"

#include <gtest/gtest.h>

namespace heron {
namespace {

// The pictures drawn at build time are the drawing's, byte for byte: a
// change of the drawing that left the table stale fails here.
TEST(DrawnPictures, AreWhatTheDrawingGives) {
  for (const design::Glyph glyph :
       {design::Glyph::kTick, design::Glyph::kCross, design::Glyph::kDoor}) {
    for (const bool enabled : {true, false}) {
      const Picture drawn = DrawnGlyph(glyph, enabled);
      const Picture now = GlyphPicture(glyph, enabled);
      EXPECT_EQ(drawn.width, now.width);
      EXPECT_EQ(drawn.height, now.height);
      EXPECT_EQ(drawn.rgba, now.rgba)
          << static_cast<int>(glyph) << (enabled ? " enabled" : " greyed");
    }
  }
  const Picture icon = DrawnApplicationIcon();
  EXPECT_EQ(icon.width, kDrawnIconSize);
  EXPECT_EQ(icon.rgba, ApplicationIconPicture(kDrawnIconSize).rgba);
}

}  // namespace
}  // namespace heron
