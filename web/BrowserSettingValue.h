#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe::web {

// A switch of the settings window in the browser's local storage of the
// page, under the registry key and value name the desktop program uses, so "0"
// and "1" are read and written at the same moments.
class BrowserSettingValue : public SettingValue {
public:
  enum class Switch { Splash, FrictionMethod, ReportTrail, CatalogueSizes };

  explicit BrowserSettingValue(Switch which = Switch::Splash) : m_which(which) {}

  static const char* storageKey(Switch which = Switch::Splash);

  std::optional<Text> read() override;
  // False when the storage refuses the write (switched off, full).
  bool write(const Text& value) override;

private:
  Switch m_which;
};

}  // namespace gaspipe::web
