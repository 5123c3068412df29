#include "ui/FileSystemWriter.h"

#include <filesystem>
#include <fstream>

namespace gaspipe {

bool FileSystemWriter::write(const std::string& path, std::string_view bytes) {
  // The path is UTF-8; going through char8_t makes that hold on Windows too.
  const std::filesystem::path filePath(std::u8string(path.begin(), path.end()));
  std::ofstream file(filePath, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return !file.fail();
}

}  // namespace gaspipe
