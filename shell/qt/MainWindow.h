#pragma once

#include <QMainWindow>
#include <QTabWidget>

#include "shell/Program.h"

namespace gaspipe {

class FlatButton;
class GradientMenuBar;
class HydraulicPageView;
class InfoWindow;
namespace netedit {
class NetworkWindow;
}
class SettingsWindow;
class SplashWindow;
class VelocityPageView;

// The main window: the tab control with the two pages laid over it as its
// siblings, the two flat buttons, the menu bar and the four child windows,
// all bound to one Program. It is built transparent; start() runs the
// program's start sequence and shows what is to be shown. Windows that are
// not shown at start, and the velocity page's view, are built when first
// shown.
class MainWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit MainWindow(Program& program, QWidget* parent = nullptr);
  ~MainWindow() override;

  void start();

  Program& program() { return m_program; }
  QTabWidget& tabControl() { return *m_tabs; }
  GradientMenuBar& menu() { return *m_menu; }
  FlatButton& calculateButton() { return *m_calculate; }
  FlatButton& siteButton() { return *m_site; }
  HydraulicPageView& hydraulicView() { return *m_hydraulicView; }
  // Built on first use.
  VelocityPageView& velocityView();
  InfoWindow& helpWindow();
  InfoWindow& licenceWindow();
  SplashWindow& splashWindow();
  SettingsWindow& settingsWindow();
  netedit::NetworkWindow& networkWindow();

  // Where Tab takes the focus: the enabled controls of the page on top in
  // reading order, the two buttons, the tab bar, and round again.
  QList<QWidget*> focusRing() const;

protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter in an input field of a page presses "Рассчитать" on that page.
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

private:
  void bringToFront(QWidget& widget);
  void showTab(int index);
  QWidget* coveredPage() const;
  void keepFocusOnTop(QWidget* focused);
  void followOpacity(int opacity);

  Program& m_program;
  QWidget* m_client;
  QTabWidget* m_tabs;
  GradientMenuBar* m_menu;
  FlatButton* m_calculate;
  FlatButton* m_site;
  VelocityPageView* m_velocityView = nullptr;
  HydraulicPageView* m_hydraulicView;
  InfoWindow* m_help = nullptr;
  SplashWindow* m_splash = nullptr;
  InfoWindow* m_licence = nullptr;
  SettingsWindow* m_settings = nullptr;
  netedit::NetworkWindow* m_network = nullptr;
  bool m_started = false;
  QMetaObject::Connection m_focusWatch;
};

}  // namespace gaspipe
