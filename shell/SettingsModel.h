#pragma once

#include <functional>

#include "engine/MessageService.h"
#include "engine/TData.h"
#include "ui/Page.h"
#include "ui/PlatformServices.h"

namespace gaspipe {

// The settings window: one check box, "Отключить загрузочную заставку", kept in
// the splash switch as "1" (ticked, no splash) or "0" (unticked, splash runs).
//
// Input 0 restores the box from the switch at start, writes it back and raises
// output 0 (run the splash) or output 1 (no splash). Input 1 shows the window.
class SettingsModel : public Page {
public:
  // Either service may be missing: then nothing is stored and the switch reads
  // as missing.
  SettingsModel(SettingValue* splashSwitch, MessageService* messages);

  static constexpr int kRestore = 0;
  static constexpr int kShow = 1;
  static constexpr int kSplashOn = 0;
  static constexpr int kSplashOff = 1;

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
