#pragma once

#include <functional>

#include "ui/PlatformServices.h"

namespace gaspipe {

// One check box of the settings window, kept in a setting value of its own
// as "1" (ticked) or "0" (unticked) and written whenever it is set.
class SettingSwitch {
public:
  // value may be missing: then nothing is stored and the value reads as
  // missing. tickedByDefault is the state of a first run: a ticked default
  // gives way only to a stored "0", an unticked one only to a stored "1".
  SettingSwitch(SettingValue* value, bool tickedByDefault);

  bool isChecked() const { return m_checked; }
  // Takes the box from the stored value and writes it straight back, as a
  // click would; on a first run that creates the value. False when the write
  // failed.
  bool restore();
  // Unticked and not yet restored, as built; nothing is written or told.
  void reset() { m_checked = false; }
  // The user clicked: toggle and store the new state at once. False when the
  // write failed; the box keeps its new state all the same.
  bool click();

  std::function<void()> onCheckedChanged;

private:
  void setChecked(bool checked);
  bool store();

  SettingValue* m_value;
  bool m_tickedByDefault;
  bool m_checked = false;
};

}  // namespace gaspipe
