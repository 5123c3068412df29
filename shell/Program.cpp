/*
 * Builds the windowless program. The constructor wires each page and window model to the shared
 * section state and calculation settings, and ties the settings window's calculation switches to
 * the friction method, the trail and the catalogue flag. It then hands the pages and windows to
 * the main window in one list. close hides the child windows and stops the splash timer before the
 * main window closes.
 */
#include "shell/Program.h"

#include "engine/Cp1251.h"
#include "resources/Resources.h"

namespace gaspipe {

Program::Program(const PlatformServices& services)
    : m_services(services),
      m_mainWindow(m_services.shell),
      m_velocityPage(m_section, m_services, &m_calculationSettings),
      m_help(toCp1251("Помощь"), Text(resources::helpText())),
      m_licence(toCp1251("Лицензионное соглашение"), Text(resources::licenceText())),
      m_hydraulicPage(m_section, m_services, &m_calculationSettings),
      m_settings(m_services.splashSwitch, m_services.messages, m_services.methodSwitch, m_services.trailSwitch,
                 m_services.catalogueSwitch) {
  m_settings.onCalculationSwitched = [this] {
    setFrictionMethod(m_settings.isCodeMethodChecked() ? FrictionMethod::Code : FrictionMethod::Program);
    setTrailOn(m_settings.isReportTrailChecked());
    m_calculationSettings.catalogueSizes = m_settings.isCatalogueSizesChecked();
  };
  m_mainWindow.attach({m_hydraulicPage, m_velocityPage, m_settings, m_splash, m_help, m_licence});
}

void Program::start() { m_mainWindow.start(); }

void Program::setTrailOn(bool on) {
  // Turning the trail off empties it, so switching it on again starts with no recorded steps.
  if (!on) m_trail.clear();
  m_calculationSettings.trail = on ? &m_trail : nullptr;
}

void Program::close() {
  m_help.hide();
  m_licence.hide();
  m_settings.hide();
  m_splash.timer().stop();
  m_mainWindow.close();
}

}  // namespace gaspipe
