// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window/pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace heron {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Draws the glyphs and the application icon and samples their pixels instead of comparing whole
// images. At reads one pixel from the row-by-row buffer of four bytes each, so in an 18-pixel-wide
// picture (0, 17) starts at byte 1224; x and y must lie inside the picture. AnyPixel builds on it
// to ask whether some pixel meets a condition.
Rgba At(const Picture& picture, int x, int y) {
  const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool AnyPixel(const Picture& picture, bool (*test)(Rgba)) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (test(At(picture, x, y))) return true;
    }
  }
  return false;
}

bool Opaque(Rgba p) { return p[3] == 255; }
// Fully transparent pixels are left out, since their colour is not seen; equal red, green and blue
// count as grey.
bool Coloured(Rgba p) { return p[3] != 0 && !(p[0] == p[1] && p[1] == p[2]); }

TEST(Pictures, GlyphsAreColouredWhenEnabledAndGreyOutlinesWhenNot) {
  for (design::Glyph glyph : {design::Glyph::kTick, design::Glyph::kCross, design::Glyph::kDoor}) {
    const Picture enabled = GlyphPicture(glyph, true);
    const Picture disabled = GlyphPicture(glyph, false);
    ASSERT_EQ(enabled.width, 18);
    // Asserted before any pixel is read, because At indexes the buffer by these dimensions.
    ASSERT_EQ(enabled.rgba.size(), 18u * 18 * 4);
    EXPECT_TRUE(AnyPixel(enabled, Coloured));
    EXPECT_TRUE(AnyPixel(enabled, Opaque));
    EXPECT_FALSE(AnyPixel(disabled, Coloured));
    EXPECT_TRUE(AnyPixel(disabled, [](Rgba p) { return p[3] > 128; }));
    // The button face shows through around the motif.
    EXPECT_EQ(At(enabled, 0, 17)[3], 0);
  }
}

TEST(Pictures, TheIconIsTheRootSignOnTheWindowsGreen) {
  const Picture icon = ApplicationIconPicture(32);
  ASSERT_EQ(icon.rgba.size(), 32u * 32 * 4);
  EXPECT_EQ(At(icon, 3, 28), (Rgba{192, 220, 192, 255}));   // the green square
  EXPECT_EQ(At(icon, 23, 17), (Rgba{255, 255, 255, 255}));  // the radicand's rectangle
  EXPECT_EQ(At(icon, 18, 6), (Rgba{0, 0, 0, 255}));         // the root sign
  EXPECT_LT(At(icon, 0, 0)[3], 128);                        // a rounded corner
  // Larger sizes are the same drawing, scaled.
  const Picture large = ApplicationIconPicture(96);
  // At 96 each pixel of the 32 drawing covers a 3 by 3 block, and the added 1 hits its centre: (3,
  // 28) becomes (10, 85), away from blended edges.
  EXPECT_EQ(At(large, 3 * 3 + 1, 28 * 3 + 1), (Rgba{192, 220, 192, 255}));
  EXPECT_EQ(At(large, 23 * 3 + 1, 17 * 3 + 1), (Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace heron
