#pragma once

#include <QUrl>

#include "ui/PlatformServices.h"

namespace gaspipe {

// Opens a document or a web address with the desktop's default handler.
class QtShellOpener : public ShellOpener {
public:
  bool open(const std::string& target) override;

  // An address with a scheme ("https://...", "mailto:...") is taken as it is;
  // anything else is a local path, relative to the current directory.
  static QUrl urlFor(const std::string& target);
};

}  // namespace gaspipe
