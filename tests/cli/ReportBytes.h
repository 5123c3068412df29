#pragma once

#include <string>
#include <string_view>

#include "ui/PlatformServices.h"

namespace gaspipe::cli {

// Keeps the latest report in memory.
class ReportBytes : public FileWriter {
public:
  bool write(const std::string&, std::string_view bytes) override {
    content = bytes;
    return true;
  }
  std::string content;
};

}  // namespace gaspipe::cli
