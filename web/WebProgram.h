#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/Program.h"
#include "ui/ControlBinding.h"
#include "web/BrowserClock.h"
#include "web/BrowserFileWriter.h"
#include "web/BrowserMessageService.h"
#include "web/BrowserSettingValue.h"
#include "web/BrowserShellOpener.h"
#include "web/BrowserSplashCanvas.h"

namespace gaspipe::web {

// The program behind the page: one Program with the browser's services, its
// controls found by their ids in the binding tables of the window and the
// pages (the ids the page's layout gives them), the user's actions
// forwarded to them and everything the page shows written as one JSON state.
// Texts cross to the page as UTF-8.
class WebProgram {
public:
  WebProgram();
  WebProgram(const WebProgram&) = delete;
  WebProgram& operator=(const WebProgram&) = delete;

  // The start events: the splash switch decides between the splash and an
  // opaque window at once.
  void start();
  // The main window was closed: the other windows hide, nothing runs on.
  void close();

  // What the page shows now, as JSON.
  std::string state() const;

  // The user picked item `index` of a drop-down list.
  void choose(const std::string& control, int index);
  // The user changed a field's text; the caret lies between the two parts.
  void edit(const std::string& control, const std::string& beforeCaret, const std::string& afterCaret);
  // The user clicked a button, a label or a check box of the settings window.
  void press(const std::string& control);
  void selectTab(int index);
  void chooseMenu(int index);
  // The close box of the help, licence or settings window.
  void closeWindow(const std::string& window);
  // OK on the message box in front.
  void dismissMessage() { m_messages.dismissFirst(); }
  // One period of the timer "blink", "report" or "splash" has passed.
  void tick(const std::string& timer);

private:
  void registerControls(PageBindings bindings);
  // The model of that type behind the control, or none.
  template <typename Model>
  Model* bound(const std::string& control);

  BrowserMessageService m_messages;
  BrowserSettingValue m_splashSwitch;
  BrowserSettingValue m_methodSwitch{BrowserSettingValue::Switch::FrictionMethod};
  BrowserSettingValue m_trailSwitch{BrowserSettingValue::Switch::ReportTrail};
  BrowserSettingValue m_catalogueSwitch{BrowserSettingValue::Switch::CatalogueSizes};
  BrowserShellOpener m_shell;
  BrowserClock m_clock;
  BrowserFileWriter m_files;
  BrowserSplashCanvas m_canvas;
  std::unique_ptr<Program> m_program;
  std::map<std::string, BoundModel, std::less<>> m_controls;
  std::vector<TimerBinding> m_timers;
  std::string m_topPage;
  // How often each child window was asked to show itself: the page brings it
  // to the front and focuses it each time the count moves.
  int m_helpShown = 0;
  int m_licenceShown = 0;
  int m_settingsShown = 0;
};

}  // namespace gaspipe::web
