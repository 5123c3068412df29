#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/DisplayCheck.h"
#include "app/StartFailure.h"
#include "app/WindowStartGuard.h"
#include "engine/Cp1251.h"
#include "shell/ProgramEntry.h"
#include "netedit/qt/DesktopNetworkWindow.h"
#include "shell/qt/DesktopProgram.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/QtMessageService.h"
#include "ui/qt/QtTranslations.h"
#include "ui/qt/ToolTipTiming.h"

// The window program: the information box or the window. `gaspipe` starts it
// for every call that is not a subcommand of the command line.
int main(int argc, char** argv) {
  using namespace gaspipe;
  if (const auto problem = missingDisplay([](const char* name) { return std::getenv(name); })) {
    std::fputs(noWindowMessage(*problem).c_str(), stderr);
    return kNoWindowStatus;
  }
  WindowStartGuard guard;
  QApplication application(argc, argv);
  guard.started();
  // Desktops match the window to its menu entry (and so its icon) by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("gaspipe"));
  // Everything the program shows is in its own font, message boxes included;
  // no second face is loaded for controls that take the default.
  QApplication::setFont(programFont());
  // Qt's own buttons and dialogs in Russian too.
  installQtTranslations(application);

  if (entryKind(argc, argv) == EntryKind::InfoBox) {
    QtMessageService().show(toCp1251("Сделано в HiAsm."), toCp1251("HiAsm Info"), MessageIcon::None);
    return 0;
  }
  setUpToolTips(application);
  if (entryKind(argc, argv) == EntryKind::NetworkWindow) {
    netedit::DesktopNetworkWindow network;
    network.start(QString::fromLocal8Bit(networkFileArgument(argc, argv)));
    return application.exec();
  }
  DesktopProgram program;
  program.start();
  return application.exec();
}
