/*
 * Keeps one check box in step with its stored value. Both restore and click set the state, notify,
 * then write "1" or "0" back.
 */
#include "shell/SettingSwitch.h"

namespace gaspipe {

SettingSwitch::SettingSwitch(SettingValue* value, bool tickedByDefault)
    : m_value(value), m_tickedByDefault(tickedByDefault) {}

bool SettingSwitch::restore() {
  const std::optional<Text> stored = m_value ? m_value->read() : std::nullopt;
  const Text opposite = m_tickedByDefault ? "0" : "1";
  // Only the exact opposite text overrides the default. With tickedByDefault true, a stored "1",
  // any other text or nothing at all leaves the box ticked.
  setChecked(stored && *stored == opposite ? !m_tickedByDefault : m_tickedByDefault);
  return store();
}

bool SettingSwitch::click() {
  setChecked(!m_checked);
  return store();
}

void SettingSwitch::setChecked(bool checked) {
  m_checked = checked;
  if (onCheckedChanged) onCheckedChanged();
}

// With no value, the write counts as done.
bool SettingSwitch::store() { return !m_value || m_value->write(m_checked ? "1" : "0"); }

}  // namespace gaspipe
