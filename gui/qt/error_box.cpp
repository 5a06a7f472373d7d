// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/error_box.h"

#include <QMessageBox>
#include <QWidget>

#include "core/error_text.h"
#include "gui/qt/main_window.h"

namespace heron {

void ShowErrorBox(QWidget* owner, const QString& title, const Exception& error) {
  const std::string text = ErrorBoxText(error.message());
  const std::string shown = ShortenedForBox(text);
  QMessageBox box(QMessageBox::Critical, title, QString::fromStdString(shown), QMessageBox::Ok,
                  owner);
  box.setWindowFlags(kDialogFlags);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("error"));
  if (shown != text) box.setDetailedText(QString::fromStdString(text));
  box.exec();
  // Give the input back to the window that had it, with or without a
  // window manager to do so.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace heron
