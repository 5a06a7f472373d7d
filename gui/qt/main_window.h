// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QScrollArea>
#include <functional>
#include <optional>
#include <string>

#include "core/command_runner.h"
#include "core/commands.h"
#include "core/design.h"
#include "core/errors.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace heron {

class LongRun;

// The frame of the error box and the progress window: a title and a close
// box, no minimise or maximise.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A font of the design, at `pixel_height`: its stand-in where the design's
// font is missing.
QFont DesignFont(const design::Font& font, int pixel_height);

// The one window: a German sentence of labels and four fields above the
// buttons "Berechnen", "Löschen" and "Ende", built from the design. Errors
// that leave a command go to the display it is given; none passes into Qt.
class TForm1 : public QScrollArea, public Fields {
  Q_OBJECT

 public:
  using ErrorDisplay = CommandRunner::ErrorDisplay;

  explicit TForm1(ErrorDisplay show_error, QWidget* parent = nullptr);
  ~TForm1() override;

  void setDecimalSeparator(std::string separator) { separator_ = std::move(separator); }
  const std::string& decimalSeparator() const { return separator_; }

  // Sets the outer size and position of the design, frame included.
  void placeOnScreen();

  std::string text(Field field) const override;
  void setText(Field field, std::string_view text) override;
  void requestClose() override;

  // The press handlers of the three buttons.
  void BitBtn1Click();  // clear
  void BitBtn2Click();  // compute
  void BitBtn3Click();  // end

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;

 signals:
  // A compute's worker thread has ended; queued to the window's thread.
  void runEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void press(design::Button button);
  void showProgress(LongRun& run);
  void followFocus(QWidget* focused);
  std::optional<design::Button> focusedButton(QObject* watched) const;
  QPushButton* button(design::Button button) const;
  QLineEdit* edit(Field field) const;

  CommandRunner commands_;
  std::string separator_ = ".";
  bool placed_ = false;
};

}  // namespace heron
