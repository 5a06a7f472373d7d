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

#include "core/run/numeric_environment.h"
#include "core/texts/texts.h"
#include "core/window/help_text.h"
#include "core/window/title.h"
#include "gui/qt/dialog.h"
#include "gui/qt/glyphs.h"
#include "gui/qt/main_window.h"
#include "gui/qt/translations.h"
#include "platform/executable_path.h"

namespace {

QtMessageHandler qt_handler = nullptr;

[[noreturn]] void FailStartup(const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", std::string(heron::texts::kApplicationError).c_str(),
               reason.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// Qt ends the process on a fatal error, for one when it finds no display:
// say why in German and exit with code 1 instead of aborting.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    FailStartup(std::string(heron::texts::kWindowSystemFails) + message.toStdString());
  }
  qt_handler(type, context, message);
}

bool IsSetInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  // The two questions answered without a window; any other start opens it.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(heron::texts::UsageText().c_str(), stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("heron %s\n", HERON_VERSION);
    return 0;
  }
  heron::EstablishNumericEnvironment();
  const QString title = QString::fromStdString(
      heron::TitleFromPath(heron::ExecutablePath(argc > 0 ? argv[0] : "heron")));

  qt_handler = qInstallMessageHandler(OnQtMessage);
  if (!IsSetInEnvironment("QT_QPA_PLATFORM") && !IsSetInEnvironment("DISPLAY") &&
      !IsSetInEnvironment("WAYLAND_DISPLAY")) {
    FailStartup(std::string(heron::texts::kNoDisplay));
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
    heron::TForm1 Form1(title);
    Form1.show();
    Form1.placeOnScreen();
    application.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QString::fromUtf8(heron::texts::kApplicationError.data()),
                          QString::fromUtf8(error.what()));
    FailStartup(error.what());
  }
  return 0;
}
