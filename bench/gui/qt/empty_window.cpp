// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figures: an empty Qt Widgets window of the
// window's size, place and colour that shows one line of text in the
// window's font, so that it pays for fonts as the window does.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "core/window/design.h"

int main(int argc, char** argv) {
  using heron::design::kWindowColour;
  using heron::design::kWindowFont;
  QApplication application(argc, argv);
  QFont font(QString::fromUtf8(kWindowFont.stand_in.data(),
                               static_cast<qsizetype>(kWindowFont.stand_in.size())));
  font.setPixelSize(kWindowFont.height);
  font.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(font);
  QWidget window;
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window,
                   QColor(kWindowColour.red, kWindowColour.green, kWindowColour.blue));
  window.setPalette(colours);
  window.setAutoFillBackground(true);
  window.setWindowTitle(QStringLiteral("empty"));
  QLabel label(QStringLiteral("Eingabe"), &window);
  label.move(8, 8);
  window.resize(heron::design::kOuterSize.width, heron::design::kOuterSize.height);
  window.move(heron::design::kPosition.x, heron::design::kPosition.y);
  window.show();
  return application.exec();
}
