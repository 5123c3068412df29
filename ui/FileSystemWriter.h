#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe {

// Writes files on the local file system.
class FileSystemWriter : public FileWriter {
public:
  bool write(const std::string& path, std::string_view bytes) override;
};

}  // namespace gaspipe
