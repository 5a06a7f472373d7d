// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/error_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "gui/qt/dialog.h"
#include "gui/qt/keys.h"

namespace heron {

void ShowErrorBox(QWidget* owner, const QString& title, const ErrorBox& error) {
  QMessageBox box(QMessageBox::Critical, title, QString::fromStdString(error.shown),
                  QMessageBox::Ok, owner);
  box.setWindowFlags(kDialogFlags);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("error"));
  if (error.shown != error.text) box.setDetailedText(QString::fromStdString(error.text));
  const auto ok = [&box] { box.button(QMessageBox::Ok)->click(); };
  const BoxKeys keys(box, KeyPlace::kErrorBox, ok, ok);
  box.exec();
  // Give the input back to the window that had it, with or without a
  // window manager to do so.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace heron
