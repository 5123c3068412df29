#include "shell/MainWindowModel.h"

namespace gaspipe {

namespace {

constexpr Node kPageNodes[] = {Node::Settings, Node::Splash, Node::Help, Node::Licence};

}  // namespace

MainWindowModel::MainWindowModel(ShellOpener* shell) : m_shell(shell) {}

void MainWindowModel::attach(const Parts& parts) {
  m_hydraulic = &parts.hydraulic;
  m_velocity = &parts.velocity;
  m_settings = &parts.settings;
  m_splash = &parts.splash;
  m_help = &parts.help;
  m_licence = &parts.licence;
}

Page* MainWindowModel::page(Node node) const {
  switch (node) {
    case Node::Settings: return m_settings;
    case Node::Splash: return m_splash;
    case Node::Help: return m_help;
    case Node::Licence: return m_licence;
    case Node::Menu:
    case Node::MainWindow: break;
  }
  return nullptr;
}

void MainWindowModel::start() {
  m_running = true;
  for (Node node : kPageNodes) {
    page(node)->onOutput = [this, node](int index, const Value& value) {
      deliver(node, index, value);
    };
  }
  connectPages();
  bringButtonsToFront();
  m_settings->input(SettingsInput::ReadSplashSwitch, Value());
}

void MainWindowModel::close() {
  m_running = false;
  for (Node node : kPageNodes) page(node)->onOutput = nullptr;
  m_hydraulic->onPressureModeChosen = nullptr;
  m_hydraulic->onAveragePressure = nullptr;
  m_velocity->onPrintRequest = nullptr;
  m_velocity->onFlowChanged = nullptr;
}

void MainWindowModel::connectPages() {
  // The hydraulic page's category and pressure are the velocity page's too.
  m_hydraulic->onPressureModeChosen = [this](PressureMode mode) { m_velocity->applyMode(mode); };
  // A copy: the source may change its value while the target runs.
  m_hydraulic->onAveragePressure = [this](Value pressure) { m_velocity->showPressure(pressure); };
  m_velocity->onFlowChanged = [this](Value flow) { m_hydraulic->setFlow(flow); };
  // A report prints the hydraulic page recalculated on its current inputs:
  // that whole calculation ends before the report run starts.
  m_velocity->onPrintRequest = [this] {
    m_hydraulic->calculate();
    m_velocity->startReport();
  };
}

void MainWindowModel::deliver(Node from, int output, const Value& value) {
  if (!m_running) return;
  // The source may change its value while the first target runs; every
  // target gets a copy of what was raised.
  const Value raised = value;
  for (const Route& route : kRoutes) {
    if (route.from != from || route.output != output) continue;
    if (Page* target = page(route.to)) {
      Value copy = raised;
      target->input(route.input, copy);
    } else if (route.to == Node::MainWindow) {
      runOwn(route.input);
    }
  }
}

void MainWindowModel::runOwn(int operation) {
  switch (static_cast<MainWindowOperation>(operation)) {
    case MainWindowOperation::MakeOpaque:
      setOpacity(kOpaque);
      break;
    case MainWindowOperation::OpenNetwork:
      if (onOpenNetwork) onOpenNetwork();
      break;
  }
}

void MainWindowModel::bringButtonsToFront() {
  if (!onBringToFront) return;
  onBringToFront(ShellButton::Calculate);
  onBringToFront(ShellButton::Site);
}

void MainWindowModel::selectTab(int index) {
  if (index == m_selectedTab) return;
  m_selectedTab = index;
  if (index == 0) {
    m_hydraulic->bringToFront();
  } else if (index == 1) {
    m_velocity->bringToFront();
  } else {
    return;
  }
  bringButtonsToFront();
}

void MainWindowModel::clickCalculate() {
  // The tab is read at the moment of the click.
  if (m_selectedTab == 0) {
    m_hydraulic->calculate();
    m_velocity->importFromHydraulic();
  } else {
    m_velocity->calculate();
  }
}

void MainWindowModel::clickSite() {
  // A failure to open the address is not reported.
  if (m_shell) m_shell->open(kSiteAddress);
}

void MainWindowModel::chooseMenu(MenuItem item) { deliver(Node::Menu, portNumber(item), Value()); }

void MainWindowModel::setOpacity(int opacity) {
  m_opacity = opacity;
  if (onOpacityChanged) onOpacityChanged(opacity);
}

}  // namespace gaspipe
