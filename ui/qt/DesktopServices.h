#pragma once

#include "ui/FileSystemWriter.h"
#include "ui/PlatformServices.h"
#include "ui/SystemClock.h"
#include "ui/qt/QtMessageService.h"
#include "ui/qt/QtSettingValue.h"
#include "ui/qt/QtShellOpener.h"

namespace gaspipe {

// The desktop's platform services, each in its own place: message boxes, the
// four switches in the program's settings, the desktop's opener, the clock
// and the file writer. Needs a QApplication while in use.
class DesktopServices {
public:
  DesktopServices() = default;
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  PlatformServices services();

private:
  QtMessageService m_messages;
  QtSettingValue m_splashSwitch;
  QtSettingValue m_methodSwitch{QtSettingValue::Switch::FrictionMethod};
  QtSettingValue m_trailSwitch{QtSettingValue::Switch::ReportTrail};
  QtSettingValue m_catalogueSwitch{QtSettingValue::Switch::CatalogueSizes};
  QtShellOpener m_shell;
  SystemClock m_clock;
  FileSystemWriter m_files;
};

}  // namespace gaspipe
