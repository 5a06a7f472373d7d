// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/error_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "core/texts/error_text.h"
#include "gui/qt/dialog.h"
#include "gui/qt/keys.h"
#include "platform/freed_memory.h"

namespace heron {
namespace {

// Ctrl+C copies the message as the program made it, as the other windows'
// boxes do, rather than what is shown of it between Qt's separator lines.
class MessageBox : public QMessageBox {
 public:
  MessageBox(const QString& title, const ErrorBox& error, QWidget* owner)
      : QMessageBox(QMessageBox::Critical, title, QString::fromStdString(error.shown),
                    QMessageBox::Ok, owner),
        message_(QString::fromStdString(error.text)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(message_);
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  QString message_;
};

}  // namespace

void ShowErrorBox(QWidget* owner, const QString& title, const ErrorBox& error) {
  MessageBox box(title, error, owner);
  box.setWindowFlags(kDialogFlags);
  box.setTextFormat(Qt::PlainText);
  // A selectable label lays out its text in the direction of its first
  // strong letter, also inside an isolated quote: a plain one left to right,
  // as the program's words run.
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  box.setObjectName(QStringLiteral("error"));
  // The details lay out as the box does, with its break opportunities, and
  // only as much of a very long text as a person reads there.
  if (error.abridged) box.setDetailedText(QString::fromStdString(ShortenedForDetails(error.text)));
  const auto ok = [&box] { box.button(QMessageBox::Ok)->click(); };
  const BoxKeys keys(box, KeyPlace::kErrorBox, ok, ok);
  box.exec();
  // A long text's box took much memory for a moment: back to the system,
  // once the command that showed it has let go of its texts too.
  QTimer::singleShot(0, [] { ReturnFreedMemory(); });
  // Give the input back to the window that had it, with or without a
  // window manager to do so.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace heron
