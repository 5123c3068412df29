#include <QApplication>
#include <QMessageBox>

#include "cli/Cli.h"
#include "engine/Cp1251.h"
#include "shell/ProgramEntry.h"
#include "shell/qt/DesktopProgram.h"
#include "ui/qt/TextEdge.h"
#include "ui/qt/ToolTipTiming.h"

int main(int argc, char** argv) {
  using namespace gaspipe;
  if (entryKind(argc, argv) == EntryKind::InfoBox) {
    QApplication application(argc, argv);
    QMessageBox box(QMessageBox::NoIcon, fromText(toCp1251("HiAsm Info")),
                    fromText(toCp1251("Сделано в HiAsm.")), QMessageBox::Ok);
    box.exec();
    return 0;
  }
  if (const std::optional<int> status = cli::runCommandLine(argc, argv)) return *status;

  QApplication application(argc, argv);
  setUpToolTips(application);
  DesktopProgram program;
  program.start();
  return application.exec();
}
