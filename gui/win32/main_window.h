// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "core/form/form.h"
#include "core/window/design.h"
#include "core/window/scaling.h"
#include "gui/win32/base_window.h"
#include "gui/win32/identifiers.h"
#include "gui/win32/progress_box.h"
#include "gui/win32/scroll_bars.h"
#include "gui/win32/taskbar_window.h"

namespace heron {

// The one window, built from the design: a German sentence of labels, which
// it paints, and four edit fields above three buttons. It draws and binds its
// form, which holds every rule; errors that leave a command go to the error
// box, and none passes into Windows' frames.
class TForm1 : public BaseWindow<TForm1>, public FormView {
 public:
  TForm1(HINSTANCE instance, std::wstring title);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Creates the application window and the main window with its controls,
  // hidden; false when that fails.
  bool Create();
  // Shows the program with the show value it was started with: the main
  // window normal or maximised, or, minimised, only the taskbar button.
  void Show(int show);

  // The window's share of the message loop: the key rules. True when the
  // message is handled and goes no further.
  bool PreTranslate(const MSG& message);

  // The press handlers of the three buttons, which hand over to the form.
  void BitBtn1Click();  // clear
  void BitBtn2Click();  // compute
  void BitBtn3Click();  // end

  // The form's view.
  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  void requestClose() override;
  void showError(const ErrorBox& box) override;
  void openProgress(std::string_view text, std::string_view value) override;
  void updateProgress(std::string_view text, std::string_view value) override;
  void closeProgress() override;
  void showDefaultButton(design::Button button) override;
  void post(std::function<void()> task) override;

 private:
  friend class BaseWindow<TForm1>;

  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void CreateControls();
  void Layout(UINT dpi);
  void Paint();
  void UpdateScrollBars();
  void RunPosted();
  void FocusControl(design::Control control, FocusReason reason);
  std::optional<design::Control> ControlOf(HWND window) const;
  std::optional<design::Button> FocusedButton() const;
  int Scaled(int length) const { return design::Scaled(length, scale_); }
  HWND Control(design::Control control) const { return controls_[design::IndexOf(control)]; }
  HWND Edit(Field field) const { return Control(design::ControlOf(field)); }

  HINSTANCE instance_;
  std::wstring title_;
  TaskbarWindow taskbar_;  // hidden; owns the main window and every box
  std::array<HWND, design::kControlCount> controls_{};  // none for the labels
  HFONT window_font_ = nullptr;
  HFONT label_font_ = nullptr;
  HBRUSH background_ = nullptr;
  double scale_ = 1;
  ScrollBars scroll_bars_;
  std::optional<design::Control> last_focus_;
  std::optional<design::Button> default_button_;
  ProgressBox progress_;
  std::mutex posted_mutex_;
  std::deque<std::function<void()>> posted_;
  Form form_;  // last: what it posts needs the queue above
};

}  // namespace heron
