#pragma once

#include "hydraulic/HydraulicPage.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/CalculationSettings.h"
#include "pipeflow/SectionState.h"
#include "shell/InfoWindowModel.h"
#include "shell/MainWindowModel.h"
#include "shell/SettingsModel.h"
#include "shell/SplashModel.h"
#include "ui/PlatformServices.h"
#include "velocity/VelocityPage.h"

namespace gaspipe {

// One program instance without a screen: the section state, both pages
// and the models of every window, built in the program's order. The window
// binds its widgets to it; the command line and the tests drive it directly,
// clicking through mainWindow() as a user would.
class Program {
public:
  explicit Program(const PlatformServices& services);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Switches event delivery on and runs the start events: the buttons come to
  // the front and the splash switch decides between the splash and an opaque
  // main window at once.
  void start();
  // Closing the main window: the child windows hide and nothing raised during
  // the teardown is delivered any more.
  void close();

  SectionState& section() { return m_section; }
  MainWindowModel& mainWindow() { return m_mainWindow; }
  VelocityPage& velocityPage() { return m_velocityPage; }
  InfoWindowModel& help() { return m_help; }
  SplashModel& splash() { return m_splash; }
  InfoWindowModel& licence() { return m_licence; }
  HydraulicPage& hydraulicPage() { return m_hydraulicPage; }
  SettingsModel& settings() { return m_settings; }

  // The friction method both pages use from their next calculation on; the
  // settings window's switches set it and the trail at start and on a click.
  FrictionMethod frictionMethod() const { return m_calculationSettings.method; }
  void setFrictionMethod(FrictionMethod method) { m_calculationSettings.method = method; }
  // While on, the pages record the steps of every calculation in trail().
  bool isTrailOn() const { return m_calculationSettings.trail != nullptr; }
  void setTrailOn(bool on);
  const CalculationTrail& trail() const { return m_trail; }
  const CalculationSettings& calculationSettings() const { return m_calculationSettings; }
  const PlatformServices& services() const { return m_services; }

private:
  // Members are built in this order, which is the program's order of building;
  // notifications raised meanwhile find no handler and are dropped.
  PlatformServices m_services;
  SectionState m_section;
  CalculationTrail m_trail;
  CalculationSettings m_calculationSettings;
  MainWindowModel m_mainWindow;
  VelocityPage m_velocityPage;
  InfoWindowModel m_help;
  SplashModel m_splash;
  InfoWindowModel m_licence;
  HydraulicPage m_hydraulicPage;
  SettingsModel m_settings;
};

}  // namespace gaspipe
