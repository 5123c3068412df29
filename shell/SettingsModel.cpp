#include "shell/SettingsModel.h"

#include "engine/Cp1251.h"

namespace gaspipe {

SettingsModel::SettingsModel(SettingValue* splashSwitch, MessageService* messages)
    : m_splashSwitch(splashSwitch), m_messages(messages) {}

void SettingsModel::input(int index, const TData&) {
  switch (static_cast<SettingsInput>(index)) {
    case SettingsInput::ReadSplashSwitch:
      restore();
      break;
    case SettingsInput::Show:
      m_visible = true;
      if (onShow) onShow();
      break;
    default:
      break;
  }
}

void SettingsModel::click() {
  setChecked(!m_checked);
  store();
}

void SettingsModel::restore() {
  const std::optional<Text> stored = m_splashSwitch ? m_splashSwitch->read() : std::nullopt;
  // Only a stored "0" leaves the splash on; a first run (nothing stored) and
  // any other text switch it off.
  setChecked(!(stored && *stored == "0"));
  // Setting the box counts as a click, so the state is written straight back;
  // on a first run this creates the value.
  store();
  emitOutput(m_checked ? SettingsOutput::SplashOff : SettingsOutput::SplashOn, TData());
}

void SettingsModel::setChecked(bool checked) {
  m_checked = checked;
  if (onCheckedChanged) onCheckedChanged();
}

void SettingsModel::store() {
  if (!m_splashSwitch) return;
  if (m_splashSwitch->write(m_checked ? "1" : "0")) return;
  if (m_messages) {
    m_messages->show(toCp1251("Не удалось произвести запись в реестр"), toCp1251("String-Debug"),
                     MessageIcon::None);
  }
}

}  // namespace gaspipe
