/*
 * Creates the window over the desktop services and shows it, opening a file when one is named.
 */
#include "netedit/qt/DesktopNetworkWindow.h"

namespace gaspipe::netedit {

// m_services is declared before m_window, so it is built first and is ready for the window to take
// its services.
DesktopNetworkWindow::DesktopNetworkWindow() : m_window(std::make_unique<NetworkWindow>(m_services.services())) {}

void DesktopNetworkWindow::start(const QString& file) {
  m_window->show();
  if (!file.isEmpty()) m_window->openFile(file);
}

}  // namespace gaspipe::netedit
