// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace heron {

// Loads Qt's base catalogue by its fixed German name, consulting no locale, and installs it; the
// translator must outlive this call, so the application is its parent.
bool InstallGermanQtTexts(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Otherwise the empty translator would stay until the application, its parent, is destroyed.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace heron
