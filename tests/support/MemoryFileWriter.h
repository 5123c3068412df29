#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/PlatformServices.h"

namespace gaspipe::test {

// Keeps written files in memory, in the order written; with a log, notes each
// write there as "write <path>" so it can be ordered against other events.
class MemoryFileWriter : public FileWriter {
public:
  MemoryFileWriter() = default;
  explicit MemoryFileWriter(std::vector<std::string>& log) : m_log(&log) {}

  bool write(const std::string& path, std::string_view bytes) override {
    if (m_log) m_log->push_back("write " + path);
    paths.push_back(path);
    contents.emplace_back(bytes);
    return succeeds;
  }

  bool succeeds = true;
  std::vector<std::string> paths;
  std::vector<std::string> contents;

private:
  std::vector<std::string>* m_log = nullptr;
};

}  // namespace gaspipe::test
