// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon as PNG files for the desktop's icon theme:
// DIR/SIZExSIZE/apps/heron.png for every size the program draws.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "ui/glyphs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: heron-write-icons DIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  for (int size : heron::kApplicationIconSizes) {
    const QString folder =
        QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (!QDir().mkpath(folder) || !heron::ApplicationIconPixmap(size).save(folder + "/heron.png")) {
      std::fprintf(stderr, "heron-write-icons: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
