#pragma once

#include <memory>

#include "shell/Program.h"
#include "shell/qt/MainWindow.h"
#include "ui/qt/DesktopServices.h"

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
  DesktopServices m_services;
  Program m_program;
  std::unique_ptr<MainWindow> m_window;
};

}  // namespace gaspipe
