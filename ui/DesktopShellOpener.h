#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe {

// Opens a document or web address with the desktop's default handler without
// any toolkit, for the command line: ShellExecuteW with the verb "open" on
// Windows; elsewhere xdg-open, run without a shell with the target as its only
// argument. A target without a scheme is a path, made absolute first.
class DesktopShellOpener : public ShellOpener {
public:
  bool open(const std::string& target) override;

  // An address has a scheme of at least two characters ("https:", "mailto:"),
  // so a drive letter ("C:\...") stays a path.
  static bool isAddress(const std::string& target);
};

}  // namespace gaspipe
