#pragma once

#include <QMainWindow>
#include <QTabWidget>

#include "shell/Program.h"

namespace gaspipe {

class FlatButton;
class GradientMenuBar;
class HydraulicPageView;
class InfoWindow;
class SettingsWindow;
class SplashWindow;
class VelocityPageView;

// The main window: the tab control with the two pages laid over it as its
// siblings, the two flat buttons, the menu bar and the four child windows,
// all bound to one Program. It is built transparent; start() runs the
// program's start sequence and shows what is to be shown.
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
  VelocityPageView& velocityView() { return *m_velocityView; }
  HydraulicPageView& hydraulicView() { return *m_hydraulicView; }
  InfoWindow& helpWindow() { return *m_help; }
  InfoWindow& licenceWindow() { return *m_licence; }
  SplashWindow& splashWindow() { return *m_splash; }
  SettingsWindow& settingsWindow() { return *m_settings; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void bringToFront(QWidget& widget);

  Program& m_program;
  QWidget* m_client;
  QTabWidget* m_tabs;
  GradientMenuBar* m_menu;
  FlatButton* m_calculate;
  FlatButton* m_site;
  VelocityPageView* m_velocityView;
  InfoWindow* m_help;
  SplashWindow* m_splash;
  InfoWindow* m_licence;
  HydraulicPageView* m_hydraulicView;
  SettingsWindow* m_settings;
};

}  // namespace gaspipe
