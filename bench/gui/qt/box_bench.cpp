// SPDX-License-Identifier: GPL-3.0-or-later
// The time from pressing "Berechnen" on a radicand of a megabyte until its
// error box is shown, in milliseconds: the median of several presses.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/qt/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  heron::TForm1 window(QStringLiteral("heron"));
  window.show();
  window.Edit1->setText(QString(1 << 20, QChar('7')) + QStringLiteral("x"));
  window.Edit2->setText(QStringLiteral("2"));

  std::vector<double> times;
  QElapsedTimer clock;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    poll.stop();
    box->button(QMessageBox::Ok)->click();
  });
  for (int i = 0; i < 7; ++i) {
    poll.start();
    clock.start();
    window.BitBtn2->click();
  }
  std::sort(times.begin(), times.end());
  std::printf("%.3f\n", times[times.size() / 2]);
  return 0;
}
