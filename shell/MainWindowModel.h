#pragma once

#include <functional>

#include "engine/Value.h"
#include "hydraulic/HydraulicPorts.h"
#include "shell/Routing.h"
#include "ui/Page.h"
#include "ui/PlatformServices.h"
#include "velocity/VelocityPorts.h"

namespace gaspipe {

enum class ShellButton { Calculate, Site };

// The main window's behaviour: the selected tab, the two buttons, the menu,
// the opacity, the connections between the two pages, and the routing of the
// child windows' outputs to inputs (kRoutes).
class MainWindowModel {
public:
  // The windows and pages it routes between.
  struct Parts {
    HydraulicPorts& hydraulic;
    VelocityPorts& velocity;
    Page& settings;
    Page& splash;
    Page& help;
    Page& licence;
  };

  static constexpr int kTransparent = 0;
  static constexpr int kOpaque = 255;

  // The main window is built before its parts; they are attached once they
  // exist, before start().
  explicit MainWindowModel(ShellOpener* shell);
  void attach(const Parts& parts);

  // The developers' web site, opened by the site button.
  static constexpr const char* kSiteAddress = "https://vornex.example/";

  int selectedTab() const { return m_selectedTab; }
  int opacity() const { return m_opacity; }
  bool isRunning() const { return m_running; }

  // Start event: switches event delivery on, brings both buttons to the front
  // and asks the settings window whether the splash runs.
  void start();
  // Closing: delivery off, so nothing the teardown raises reaches a handler.
  void close();

  // The user selected a tab; selecting the tab that is already selected does
  // nothing.
  void selectTab(int index);
  void clickCalculate();
  void clickSite();
  void chooseMenu(MenuItem item);
  void setOpacity(int opacity);

  std::function<void(ShellButton)> onBringToFront;
  std::function<void(int opacity)> onOpacityChanged;
  // «Сеть…» was chosen: the face opens its network window.
  std::function<void()> onOpenNetwork;

private:
  Page* page(Node node) const;  // none for the menu and the main window
  void connectPages();
  void deliver(Node from, int output, const Value& value);
  void runOwn(int operation);
  void bringButtonsToFront();

  HydraulicPorts* m_hydraulic = nullptr;
  VelocityPorts* m_velocity = nullptr;
  Page* m_settings = nullptr;
  Page* m_splash = nullptr;
  Page* m_help = nullptr;
  Page* m_licence = nullptr;
  ShellOpener* m_shell;
  int m_selectedTab = 0;
  int m_opacity = kTransparent;
  bool m_running = false;
};

}  // namespace gaspipe
