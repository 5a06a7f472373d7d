// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/command_runner.h"
#include "core/commands.h"
#include "core/design.h"
#include "core/errors.h"

namespace heron {

class LongRun;

// The control identifiers, which a test finds the controls by.
inline constexpr int kEditId = 101;    // Edit1 to Edit4: 101 to 104
inline constexpr int kButtonId = 201;  // BitBtn1 to BitBtn3: 201 to 203
// Posted to the window when a compute's worker thread has ended.
inline constexpr UINT kRunEnded = WM_APP + 1;

// The one window, built from the design: a German sentence of labels, which
// it paints, and four edit fields above three buttons. Errors that leave a
// command go to the error box; none passes into Windows' frames.
class TForm1 : public Fields {
 public:
  TForm1(HINSTANCE instance, std::wstring title);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Creates the window and its controls, hidden; false when that fails.
  bool Create();
  HWND handle() const { return window_; }

  // The window's share of the message loop: the key rules and Tab. True when
  // the message is handled and goes no further.
  bool PreTranslate(const MSG& message);

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  void requestClose() override;

  // The press handlers of the three buttons.
  void BitBtn1Click();  // clear
  void BitBtn2Click();  // compute
  void BitBtn3Click();  // end

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK ProgressProc(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);

  void Layout(UINT dpi);
  void Paint();
  void DrawButton(const DRAWITEMSTRUCT& item);
  void UpdateScrollBars();
  void Scroll(int bar, WORD request);
  void Press(design::Button button);
  void ShowError(const Exception& error);
  void ShowProgress(LongRun& run);
  void FollowFocus();
  void MoveFocus(bool backwards);
  std::optional<design::Button> FocusedButton() const;
  int Scaled(int length) const { return design::Scaled(length, scale_); }
  HWND Control(design::Control control) const;

  HINSTANCE instance_;
  std::wstring title_;
  std::string separator_ = ".";
  HWND window_ = nullptr;
  HWND Edit[4] = {};
  HWND BitBtn[3] = {};
  HFONT window_font_ = nullptr;
  HFONT label_font_ = nullptr;
  HBRUSH background_ = nullptr;
  double scale_ = 1;
  POINT scrolled_{0, 0};  // how far the controls are scrolled
  HWND last_focus_ = nullptr;
  std::optional<design::Button> default_button_ = design::kDefaultButton;
  CommandRunner commands_;
};

}  // namespace heron
