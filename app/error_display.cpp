// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/error_display.h"

#include <QMessageBox>
#include <QWidget>

#include "ui/error_text.h"

namespace heron {
namespace {

constexpr qsizetype kShownHead = 300;
constexpr qsizetype kShownTail = 60;
constexpr qsizetype kLineLength = 80;

}  // namespace

QString ShownErrorText(const QString& text) {
  QString shown = text.size() <= kShownHead + kShownTail
                      ? text
                      : text.left(kShownHead) + QStringLiteral(" … ") + text.right(kShownTail);
  // A long run without blanks could not wrap: give it a break opportunity.
  qsizetype run = 0;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    run = shown[i].isSpace() ? 0 : run + 1;
    if (run == kLineLength) {
      shown.insert(++i, QChar(0x200B));
      run = 0;
    }
  }
  return shown;
}

void ShowErrorBox(QWidget* owner, const QString& title, const Exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) return;
  const QString text = QString::fromStdString(ErrorBoxText(error.message()));
  const QString shown = ShownErrorText(text);
  QMessageBox box(QMessageBox::Critical, title, shown, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("error"));
  if (shown != text) box.setDetailedText(text);
  box.exec();
  // Give the input back to the window that had it, with or without a
  // window manager to do so.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace heron
