#include "shell/SettingsModel.h"

#include "engine/Cp1251.h"

namespace gaspipe {

SettingsModel::SettingsModel(SettingValue* splashSwitch, MessageService* messages, SettingValue* methodSwitch,
                             SettingValue* trailSwitch, SettingValue* catalogueSwitch)
    : m_messages(messages),
      m_splash(splashSwitch, true),
      m_codeMethod(methodSwitch, false),
      m_reportTrail(trailSwitch, false),
      m_catalogueSizes(catalogueSwitch, false) {
  m_splash.onCheckedChanged = [this] {
    if (onCheckedChanged) onCheckedChanged();
  };
  m_codeMethod.onCheckedChanged = [this] {
    if (onCodeMethodChanged) onCodeMethodChanged();
    if (onCalculationSwitched) onCalculationSwitched();
  };
  m_reportTrail.onCheckedChanged = [this] {
    if (onReportTrailChanged) onReportTrailChanged();
    if (onCalculationSwitched) onCalculationSwitched();
  };
  m_catalogueSizes.onCheckedChanged = [this] {
    if (onCatalogueSizesChanged) onCatalogueSizesChanged();
    if (onCalculationSwitched) onCalculationSwitched();
  };
}

void SettingsModel::reset() {
  for (SettingSwitch* box : {&m_splash, &m_codeMethod, &m_reportTrail, &m_catalogueSizes}) box->reset();
  hide();
}

void SettingsModel::input(int index, const Value&) {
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

void SettingsModel::restore() {
  // Only a stored "0" leaves the splash on; a first run (nothing stored) and
  // any other text switch it off. Setting a box counts as a click, so each
  // state is written straight back; on a first run this creates the values.
  bool written = m_splash.restore();
  written = m_codeMethod.restore() && written;
  written = m_reportTrail.restore() && written;
  written = m_catalogueSizes.restore() && written;
  // Values that cannot be written mostly share their cause: one box says it.
  if (!written) reportFailedWrite();
  emitOutput(m_splash.isChecked() ? SettingsOutput::SplashOff : SettingsOutput::SplashOn, Value());
}

void SettingsModel::click() { clicked(m_splash); }
void SettingsModel::clickCodeMethod() { clicked(m_codeMethod); }
void SettingsModel::clickReportTrail() { clicked(m_reportTrail); }
void SettingsModel::clickCatalogueSizes() { clicked(m_catalogueSizes); }

void SettingsModel::clicked(SettingSwitch& box) {
  if (!box.click()) reportFailedWrite();
}

void SettingsModel::reportFailedWrite() {
  if (!m_messages) return;
  m_messages->show(toCp1251("Не удалось произвести запись в реестр"), toCp1251("String-Debug"), MessageIcon::None);
}

}  // namespace gaspipe
