#pragma once

#include <QString>
#include <memory>

#include "netedit/qt/NetworkWindow.h"
#include "ui/qt/DesktopServices.h"

namespace gaspipe::netedit {

// The network window as a program of its own (`gaspipe network-window FILE`,
// a network file opened from the file manager): the desktop's services and
// the window over them. Needs a QApplication.
class DesktopNetworkWindow {
public:
  DesktopNetworkWindow();
  DesktopNetworkWindow(const DesktopNetworkWindow&) = delete;
  DesktopNetworkWindow& operator=(const DesktopNetworkWindow&) = delete;

  // Shows the window, on the file when one is named.
  void start(const QString& file);
  NetworkWindow& window() { return *m_window; }

private:
  DesktopServices m_services;
  std::unique_ptr<NetworkWindow> m_window;
};

}  // namespace gaspipe::netedit
