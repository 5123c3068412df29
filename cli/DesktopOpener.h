#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe::cli {

// Opens a file with the desktop's handler from the command line, where no
// window (and so no Qt desktop service) exists: runs xdg-open with the
// absolute path as its only argument, without a shell.
class DesktopOpener : public ShellOpener {
public:
  bool open(const std::string& target) override;
};

}  // namespace gaspipe::cli
