/*
 * Picks the launch path. "/ih" shows the information box and exits 0. Otherwise the command line's
 * status is returned when it gives one, and only without a status is the desktop program built and
 * the event loop entered.
 */
#include <QApplication>

#include "cli/Cli.h"
#include "engine/Cp1251.h"
#include "shell/ProgramEntry.h"
#include "shell/qt/DesktopProgram.h"
#include "ui/qt/QtMessageService.h"
#include "ui/qt/ToolTipTiming.h"

int main(int argc, char** argv) {
  using namespace gaspipe;
  if (entryKind(argc, argv) == EntryKind::InfoBox) {
    QApplication application(argc, argv);
    QtMessageService().show(toCp1251("Сделано в HiAsm."), toCp1251("HiAsm Info"), MessageIcon::None);
    return 0;
  }
  if (const std::optional<int> status = cli::runCommandLine(argc, argv)) return *status;

  QApplication application(argc, argv);
  setUpToolTips(application);
  DesktopProgram program;
  program.start();
  return application.exec();
}
