#pragma once

#include <string>
#include <vector>

#include "ui/PlatformServices.h"

namespace gaspipe {

// Keeps the targets it is asked to open instead of opening them.
class RecordingShellOpener : public ShellOpener {
public:
  explicit RecordingShellOpener(bool succeeds = true) : m_succeeds(succeeds) {}

  bool open(const std::string& target) override;

  const std::vector<std::string>& opened() const { return m_opened; }

private:
  bool m_succeeds;
  std::vector<std::string> m_opened;
};

}  // namespace gaspipe
