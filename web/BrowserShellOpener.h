#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe::web {

// Web addresses open in a new browser tab. A local file needs no opening: the
// only one the page writes is the report, which the browser shows as its
// download.
class BrowserShellOpener : public ShellOpener {
public:
  bool open(const std::string& target) override;
};

}  // namespace gaspipe::web
