#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe::web {

// The splash switch in the browser's local storage of the page, under the
// registry key and value name the desktop program uses, so "0" and "1" are
// read and written at the same moments.
class BrowserSettingValue : public SettingValue {
public:
  static const char* storageKey();

  std::optional<Text> read() override;
  // False when the storage refuses the write (switched off, full).
  bool write(const Text& value) override;
};

}  // namespace gaspipe::web
