#pragma once

#include <chrono>
#include <map>
#include <string>

#include "ui/PlatformServices.h"

namespace gaspipe {

// Opens targets through another opener, but does not launch the handler for a
// target again while its last launch for that target is less than a second
// old: a storm of requests brings up one viewer, not one per request.
class ThrottledShellOpener : public ShellOpener {
public:
  static constexpr std::chrono::milliseconds kQuietTime{1000};

  // shell may be missing: then nothing is opened.
  ThrottledShellOpener(ShellOpener* shell, SteadyClock& clock) : m_shell(shell), m_clock(clock) {}

  // A request held back answers true: the viewer launched a moment ago shows
  // the target. A launch that failed holds nothing back.
  bool open(const std::string& target) override;
  // Holds nothing back any more, as when just built.
  void reset() { m_lastLaunch.clear(); }

private:
  ShellOpener* m_shell;
  SteadyClock& m_clock;
  std::map<std::string, std::chrono::steady_clock::time_point> m_lastLaunch;  // by target
};

}  // namespace gaspipe
