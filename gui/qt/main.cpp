// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the numeric environment, the decimal separator and the title,
// then the window and the event loop.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "core/title.h"
#include "gui/qt/error_box.h"
#include "gui/qt/glyphs.h"
#include "gui/qt/main_window.h"
#include "gui/qt/translations.h"
#include "math/precision.h"
#include "platform/executable_path.h"
#include "platform/number_format.h"

namespace {

QtMessageHandler qt_handler = nullptr;

[[noreturn]] void FailStartup(const std::string& reason) {
  std::fprintf(stderr, "Anwendungsfehler: %s\n", reason.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// Qt ends the process on a fatal error, for one when it finds no display:
// say why in German and exit with code 1 instead of aborting.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    FailStartup("Das Fenstersystem lässt sich nicht starten: " + message.toStdString());
  }
  qt_handler(type, context, message);
}

bool IsSetInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

constexpr char kUsage[] =
    "Aufruf: heron [--help | --version]\n"
    "\n"
    "Berechnet Quadratwurzeln nach dem Verfahren des Heron von Alexandria in einem\n"
    "Fenster: Zahl und Nachkommastellen eingeben, dann \"Berechnen\" oder Enter.\n"
    "\n"
    "Tasten im Fenster:\n"
    "  Enter        berechnet (auf einer Schaltfläche: drückt diese)\n"
    "  Escape       setzt die Eingaben auf 1 und 1 zurück und leert die Wurzel\n"
    "  Alt+B, Alt+L, Alt+E   Berechnen, Löschen, Ende\n"
    "  Tab          zum nächsten Feld, Umschalt+Tab zum vorigen\n"
    "\n"
    "  --help       zeigt diese Hilfe\n"
    "  --version    zeigt die Version\n"
    "\n"
    "Mehr dazu: man heron\n";

}  // namespace

int main(int argc, char** argv) {
  // The two questions answered without a window; any other start opens it.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("heron %s\n", HERON_VERSION);
    return 0;
  }
  heron::precision::EstablishNumericEnvironment();
  const std::string separator = heron::UserDecimalSeparator();
  const QString title = QString::fromStdString(
      heron::TitleFromPath(heron::ExecutablePath(argc > 0 ? argv[0] : "heron")));

  qt_handler = qInstallMessageHandler(OnQtMessage);
  if (!IsSetInEnvironment("QT_QPA_PLATFORM") && !IsSetInEnvironment("DISPLAY") &&
      !IsSetInEnvironment("WAYLAND_DISPLAY")) {
    FailStartup("Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.");
  }

  // The program takes no command line: Qt sees only the program's name.
  int qt_argc = 1;
  char* qt_argv[] = {argc > 0 ? argv[0] : const_cast<char*>("heron"), nullptr};
  QApplication application(qt_argc, qt_argv);
  heron::InstallGermanQtTexts(application);
  // The title names the program on the desktop too: its window class.
  QApplication::setApplicationName(title);
  QApplication::setDesktopFileName(QStringLiteral("org.example.heron"));
  QApplication::setWindowIcon(heron::ApplicationIcon());
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Every text, the error box's too, in the window's font: one font to load.
  QApplication::setFont(
      heron::DesignFont(heron::design::kWindowFont, heron::design::kWindowFont.height));

  try {
    heron::TForm1* form = nullptr;
    heron::TForm1 Form1(
        [&](const heron::Exception& error) { heron::ShowErrorBox(form, title, error); });
    form = &Form1;
    Form1.setDecimalSeparator(separator);
    Form1.show();
    Form1.placeOnScreen();
    application.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Anwendungsfehler"),
                          QString::fromUtf8(error.what()));
    FailStartup(error.what());
  }
  return 0;
}
