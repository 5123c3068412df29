#pragma once

#include <memory>

#include "shell/Program.h"
#include "shell/qt/MainWindow.h"
#include "ui/FileSystemWriter.h"
#include "ui/SystemClock.h"
#include "ui/qt/QtMessageService.h"
#include "ui/qt/QtSettingValue.h"
#include "ui/qt/QtShellOpener.h"

namespace gaspipe {

// The program in the window: the desktop's services, one Program over them and
// the main window bound to it. Needs a QApplication.
class DesktopProgram {
public:
  DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // Runs the start sequence and shows the windows; the event loop follows.
  void start() { m_window->start(); }

  Program& program() { return m_program; }
  MainWindow& window() { return *m_window; }

private:
  PlatformServices services();

  QtMessageService m_messages;
  QtSettingValue m_splashSwitch;
  QtSettingValue m_methodSwitch{QtSettingValue::Switch::FrictionMethod};
  QtSettingValue m_trailSwitch{QtSettingValue::Switch::ReportTrail};
  QtSettingValue m_catalogueSwitch{QtSettingValue::Switch::CatalogueSizes};
  QtShellOpener m_shell;
  SystemClock m_clock;
  FileSystemWriter m_files;
  Program m_program;
  std::unique_ptr<MainWindow> m_window;
};

}  // namespace gaspipe
