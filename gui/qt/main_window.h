// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/form/form.h"
#include "core/window/design.h"

class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;

namespace heron {

class FieldEdit;

// The one window: a German sentence of labels and four fields above the
// buttons "Berechnen", "Löschen" and "Ende", built from the design. It draws
// and binds its form, which holds every rule; errors that leave a command
// show in a box captioned with `title`, and none passes into Qt.
class TForm1 : public QScrollArea, public FormView {
  Q_OBJECT

 public:
  explicit TForm1(QString title, QWidget* parent = nullptr);
  ~TForm1() override;

  void setDecimalSeparator(std::string separator);
  const std::string& decimalSeparator() const { return form_.numberFormat().decimal_separator; }

  // Sets the outer size and position of the design, frame included.
  void placeOnScreen();

  // The press handlers of the three buttons, which hand over to the form.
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* control(design::Control control) const { return controls_[design::IndexOf(control)]; }
  FieldEdit* edit(Field field) const;
  QPushButton* button(design::Button button) const;
  std::optional<design::Control> controlOf(QObject* object) const;
  std::optional<design::Button> buttonOf(QObject* object) const;

  QString title_;
  std::array<QWidget*, design::kControlCount> controls_{};
  QProgressDialog* progress_ = nullptr;  // while it is open
  bool placed_ = false;
  Form form_;  // last: it reads the controls
};

}  // namespace heron
