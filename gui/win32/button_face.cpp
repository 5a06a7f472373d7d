// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/button_face.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/window/drawn_pictures.h"
#include "core/window/pictures.h"
#include "core/window/scaling.h"
#include "platform/windows/wide_text.h"

namespace heron {
namespace {

// Draws a picture with its transparent parts showing `background`.
void DrawPicture(HDC dc, const Picture& picture, int left, int top, COLORREF background) {
  // SetDIBitsToDevice takes no account of alpha, so each pixel is blended with the background here
  // first. The fourth byte of each pixel stays zero.
  std::vector<std::uint8_t> pixels(picture.rgba.size());
  const int back[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    const int alpha = picture.rgba[i + 3];
    for (int c = 0; c < 3; ++c) {  // blue, green, red in the bitmap
      const int colour = picture.rgba[i + 2 - c];
      // Adding 127 rounds to the nearest value: colour 200 at alpha 128 over 240 gives 56080 /
      // 255, or 219.9, which is stored as 220 and not 219.
      pixels[i + c] =
          static_cast<std::uint8_t>((colour * alpha + back[2 - c] * (255 - alpha) + 127) / 255);
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Reads width * height * 4 bytes from `pixels`, so `rgba` must hold that many. Rows of 32-bit
  // pixels need no padding.
  SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(picture.width),
                    static_cast<DWORD>(picture.height), 0, 0, 0, static_cast<UINT>(picture.height),
                    pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace

void DrawButtonFace(const DRAWITEMSTRUCT& item, const design::ControlDesign& button, HFONT font,
                    double scale, bool is_default) {
  HDC dc = item.hDC;
  RECT frame = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  if (is_default) {
    // Dark against the button face, as a default push button's frame.
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWTEXT));
    // Keeps the button's edge, and later the focus rectangle, inside the dark frame.
    InflateRect(&frame, -1, -1);
  }
  DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

  HGDIOBJ old = SelectObject(dc, font);
  const std::wstring caption = ToWide(button.caption);
  RECT text{};
  // Only measures, so the font must already be selected. The "&" takes no width here, just as in
  // the drawing below.
  DrawTextW(dc, caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
  const int glyph = design::Scaled(design::kGlyphSize, scale);
  const int spacing = design::Scaled(design::kGlyphSpacing, scale);
  const int width = glyph + spacing + (text.right - text.left);
  const int shift = pressed ? 1 : 0;
  // Centred in the whole item, not in `frame`, so that the contents stay put when the button
  // becomes the default. In an item from 0 to 100, a glyph of 16, spacing of 4 and text of 40
  // start at 20, and the caption at 40.
  const int left = (item.rcItem.left + item.rcItem.right - width) / 2 + shift;
  const int middle = (item.rcItem.top + item.rcItem.bottom) / 2 + shift;
  // At the design's size, as drawn when the program was built.
  DrawPicture(dc,
              glyph == design::kGlyphSize ? DrawnGlyph(button.glyph, enabled)
                                          : GlyphPicture(button.glyph, enabled, glyph),
              left, middle - glyph / 2, GetSysColor(COLOR_BTNFACE));
  // Top and bottom both move by `shift`, so the vertically centred caption follows the glyph when
  // pressed.
  RECT caption_rect{left + glyph + spacing, item.rcItem.top + shift, item.rcItem.right,
                    item.rcItem.bottom + shift};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // The "&" underlines the mnemonic letter.
  DrawTextW(dc, caption.c_str(), -1, &caption_rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  // The font stays the caller's, which can delete it only once it is out of the device context.
  SelectObject(dc, old);
  if ((item.itemState & ODS_FOCUS) != 0) {
    // DrawFocusRect inverts pixels, so it comes last, over the finished face.
    RECT focus = frame;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace heron
