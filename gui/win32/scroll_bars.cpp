// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/win32/scroll_bars.h"

#include <algorithm>

namespace heron {

// Keeps a window's two scroll bars and the places of its child controls in step. Fit sets range
// and page from the extent and the client area, then sends both bars through Scroll, which limits
// the position and moves the contents by the difference. The offset in scrolled_ changes only
// there, so layout and painting can subtract it.
void ScrollBars::Fit(HWND window, SIZE extent, int line) {
  line_ = line;
  RECT client;
  GetClientRect(window, &client);
  const int range[2] = {extent.cx, extent.cy};
  const int page[2] = {client.right, client.bottom};
  for (int bar : {SB_HORZ, SB_VERT}) {
    // The range is inclusive, hence the 1 taken off; a page that covers it all hides the bar.
    SCROLLINFO info{
        sizeof info, SIF_RANGE | SIF_PAGE, 0, range[bar] - 1, static_cast<UINT>(page[bar]), 0, 0};
    SetScrollInfo(window, bar, &info, TRUE);
  }
  // A larger window scrolls back as far as the controls allow.
  for (int bar : {SB_HORZ, SB_VERT}) Scroll(window, bar, SB_ENDSCROLL);
}

void ScrollBars::Scroll(HWND window, int bar, WORD request) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= line_;
      break;
    case SB_LINEDOWN:
      position += line_;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    default:
      break;
  }
  // An extent of 500 with a page of 300 gives 499 - 300 + 1 = 200 as the last position.
  const int last = info.nMax - static_cast<int>(info.nPage) + 1;
  position = std::max(0, std::min(position, std::max(0, last)));
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window, bar, &info, TRUE);
  LONG& scrolled = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
  // Going from 0 to 40 gives -40, which moves the contents up or left.
  const int delta = scrolled - position;
  if (delta == 0) return;
  scrolled = position;
  ScrollWindowEx(window, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                 nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

}  // namespace heron
