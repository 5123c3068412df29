#include "netedit/qt/DesktopNetworkWindow.h"

namespace gaspipe::netedit {

DesktopNetworkWindow::DesktopNetworkWindow() {
  PlatformServices services;
  services.messages = &m_messages;
  services.trailSwitch = &m_trailSwitch;
  services.shell = &m_shell;
  services.clock = &m_clock;
  services.files = &m_files;
  m_window = std::make_unique<NetworkWindow>(services);
}

void DesktopNetworkWindow::start(const QString& file) {
  m_window->show();
  if (!file.isEmpty()) m_window->openFile(file);
}

}  // namespace gaspipe::netedit
