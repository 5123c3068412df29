#pragma once

#include <string>
#include <vector>

#include "ui/PlatformServices.h"

namespace gaspipe::test {

// Opens nothing and succeeds; notes each target in a log as "open <target>",
// so an opening can be ordered against the writes of a MemoryFileWriter on
// the same log.
class LoggingShellOpener : public ShellOpener {
public:
  explicit LoggingShellOpener(std::vector<std::string>& log) : m_log(log) {}
  bool open(const std::string& target) override {
    m_log.push_back("open " + target);
    return true;
  }

private:
  std::vector<std::string>& m_log;
};

}  // namespace gaspipe::test
