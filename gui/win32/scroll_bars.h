// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace heron {

// The scroll bars of a window whose controls cover a fixed extent: they
// show while the client area is smaller than it, and the controls move with
// them; otherwise the controls keep their places.
class ScrollBars {
 public:
  // After the window's size or the extent changed; `line` is the step of
  // the bars' arrows.
  void Fit(HWND window, SIZE extent, int line);
  // A scroll bar's request: SB_LINEUP, SB_PAGEDOWN, SB_THUMBTRACK and so on.
  void Scroll(HWND window, int bar, WORD request);
  // How far the controls are scrolled.
  POINT offset() const { return scrolled_; }

 private:
  POINT scrolled_{0, 0};
  int line_ = 8;
};

}  // namespace heron
