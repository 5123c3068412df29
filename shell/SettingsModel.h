#pragma once

#include <functional>

#include "engine/MessageService.h"
#include "engine/TData.h"
#include "shell/WindowPorts.h"
#include "ui/Page.h"
#include "ui/PlatformServices.h"

namespace gaspipe {

// The settings window: one check box, "Отключить загрузочную заставку", kept in
// the splash switch as "1" (ticked, no splash) or "0" (unticked, splash runs).
//
// At start it restores the box from the switch, writes it back and says
// whether the splash runs; on the menu's request it shows the window. Its
// ports are SettingsInput and SettingsOutput.
class SettingsModel : public Page {
public:
  // Either service may be missing: then nothing is stored and the switch reads
  // as missing.
  SettingsModel(SettingValue* splashSwitch, MessageService* messages);

  using Page::input;
  void input(int index, const TData& value) override;

  bool isChecked() const { return m_checked; }
  bool isVisible() const { return m_visible; }
  // The user clicked the check box: toggle and store the new state at once; it
  // takes effect at the next start.
  void click();
  void hide() { m_visible = false; }

  std::function<void()> onCheckedChanged;
  // The view makes the window visible, brings it to the foreground and focuses it.
  std::function<void()> onShow;

private:
  void restore();
  void setChecked(bool checked);
  void store();

  SettingValue* m_splashSwitch;
  MessageService* m_messages;
  bool m_checked = false;
  bool m_visible = false;
};

}  // namespace gaspipe
