#pragma once

#include <functional>

#include "engine/MessageService.h"
#include "engine/Value.h"
#include "shell/SettingSwitch.h"
#include "shell/WindowPorts.h"
#include "ui/Page.h"
#include "ui/PlatformServices.h"

namespace gaspipe {

// The settings window: the check box "Отключить загрузочную заставку", kept in
// the splash switch as "1" (ticked, no splash) or "0" (unticked, splash runs),
// and under it the three switches of the calculation, each in a value of its
// own and unticked on a first run: "Учитывать режим течения и шероховатость
// труб (СП 42-101-2003)" (the friction method), "Добавлять ход расчета в
// отчет" (the trail) and "Подбирать трубы по сортаменту (наружный диаметр ×
// стенка)" (pipes from the catalogue by their inner diameter).
//
// At start it restores the boxes from their values, writes them back and says
// whether the splash runs; on the menu's request it shows the window. Its
// ports are SettingsInput and SettingsOutput.
class SettingsModel : public Page {
public:
  // Either service may be missing: then nothing is stored and the switch reads
  // as missing.
  SettingsModel(SettingValue* splashSwitch, MessageService* messages, SettingValue* methodSwitch = nullptr,
                SettingValue* trailSwitch = nullptr, SettingValue* catalogueSwitch = nullptr);

  using Page::input;
  void input(int index, const Value& value) override;

  bool isChecked() const { return m_splash.isChecked(); }
  bool isVisible() const { return m_visible; }
  // The user clicked the check box: toggle and store the new state at once; it
  // takes effect at the next start.
  void click();
  void hide() { m_visible = false; }
  // Hidden, every box as built; the stored values are read again at start.
  void reset();

  // The calculation's switches, stored at once like the splash switch; they
  // take effect at the next calculation.
  bool isCodeMethodChecked() const { return m_codeMethod.isChecked(); }
  bool isReportTrailChecked() const { return m_reportTrail.isChecked(); }
  bool isCatalogueSizesChecked() const { return m_catalogueSizes.isChecked(); }
  void clickCodeMethod();
  void clickReportTrail();
  void clickCatalogueSizes();

  // For the view: a box changed its state.
  std::function<void()> onCheckedChanged;
  std::function<void()> onCodeMethodChanged;
  std::function<void()> onReportTrailChanged;
  std::function<void()> onCatalogueSizesChanged;
  // For the program: either calculation switch changed, restored or clicked.
  std::function<void()> onCalculationSwitched;
  // The view makes the window visible, brings it to the foreground and focuses it.
  std::function<void()> onShow;

private:
  void restore();
  void clicked(SettingSwitch& box);
  void reportFailedWrite();

  MessageService* m_messages;
  SettingSwitch m_splash;
  SettingSwitch m_codeMethod;
  SettingSwitch m_reportTrail;
  SettingSwitch m_catalogueSizes;
  bool m_visible = false;
};

}  // namespace gaspipe
