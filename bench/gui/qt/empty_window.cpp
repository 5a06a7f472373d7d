// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figures: an empty Qt Widgets window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("empty"));
  window.resize(425, 266);
  window.move(242, 114);
  window.show();
  return application.exec();
}
