// SPDX-License-Identifier: GPL-3.0-or-later
// A paste of ten megabytes into the radicand's field, its compute and its
// error box: the milliseconds from the paste until the box is shown, and
// from a press of "Details einblenden…" until they are drawn, and
// the process's memory (its resident set, in megabytes) at the start, at the
// peak and once the box is closed. One line "NAME VALUE" each.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "gui/qt/main_window.h"

namespace {

// A line of /proc/self/status in megabytes: "VmRSS" now, "VmHWM" its peak.
double StatusMegabytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name + ":")) return std::stod(line.substr(name.size() + 1)) / 1024;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  heron::TForm1 window(QStringLiteral("heron"));
  window.show();
  window.Edit2->setText(QStringLiteral("2"));
  QString pasted = QString(10 << 20, QChar('7')) + QStringLiteral("x");
  QApplication::processEvents();
  const double start = StatusMegabytes("VmRSS");

  QElapsedTimer clock;
  double to_box = 0;
  double to_details = 0;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    to_box = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    poll.stop();
    // "Details einblenden…": until the details are laid out and drawn.
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) != QMessageBox::ActionRole) continue;
      QElapsedTimer details;
      details.start();
      button->click();
      box->repaint();
      QApplication::processEvents();
      to_details = static_cast<double>(details.nsecsElapsed()) / 1e6;
    }
    box->button(QMessageBox::Ok)->click();
  });
  QTimer::singleShot(0, [&] {
    clock.start();
    QGuiApplication::clipboard()->setText(pasted);
    window.Edit1->setFocus();
    window.Edit1->selectAll();
    // As a user pastes, with Ctrl+V.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(window.Edit1, &paste);
    // What the field holds is the window's; the clipboard's copy is the
    // bench's, as it would be another program's.
    QGuiApplication::clipboard()->clear();
    pasted.clear();
    poll.start();
    window.BitBtn2->click();
    // The window's events for a moment after the box, as a user waits.
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 200) QApplication::processEvents();
    std::printf("paste_to_box_ms %.3f\n", to_box);
    std::printf("paste_details_ms %.3f\n", to_details);
    std::printf("paste_start_mb %.1f\n", start);
    std::printf("paste_peak_mb %.1f\n", StatusMegabytes("VmHWM"));
    std::printf("paste_after_mb %.1f\n", StatusMegabytes("VmRSS"));
    QApplication::quit();
  });
  return QApplication::exec();
}
