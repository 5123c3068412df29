/*
 * Hands out pointers to its own members, so the returned services stay valid only while this
 * object lives.
 */
#include "ui/qt/DesktopServices.h"

namespace gaspipe {

PlatformServices DesktopServices::services() {
  PlatformServices s;
  s.messages = &m_messages;
  s.splashSwitch = &m_splashSwitch;
  s.methodSwitch = &m_methodSwitch;
  s.trailSwitch = &m_trailSwitch;
  s.catalogueSwitch = &m_catalogueSwitch;
  s.shell = &m_shell;
  s.clock = &m_clock;
  s.files = &m_files;
  return s;
}

}  // namespace gaspipe
