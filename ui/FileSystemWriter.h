#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "ui/PlatformServices.h"

namespace gaspipe {

// Writes files on the local file system, each replaced whole: the bytes go to
// a new hidden file in the same folder (".name.XXXXXX", created exclusively),
// are flushed to the disk, and that file then takes the name in one step. A
// reader, a crash or a second writer therefore finds the old file or the new
// one, never a part of either; after a failure the old file is as it was and
// no hidden file is left. Whatever has the name (a link, a FIFO) is replaced,
// never followed or opened. A write-protected file is left alone.
class FileSystemWriter : public FileWriter {
public:
#ifdef _WIN32
  using NativeFile = void*;
#else
  using NativeFile = int;
#endif

  // Where the bytes of an open file go. The system's disk by default; a test
  // puts one in its place that fills up or fails to flush.
  class Disk {
  public:
    virtual ~Disk() = default;
    // Writes the first bytes, as many as go: their number, or -1 on failure.
    virtual std::ptrdiff_t write(NativeFile file, std::string_view bytes);
    // Flushes the file's bytes to the disk.
    virtual bool flush(NativeFile file);
  };

  FileSystemWriter() = default;
  explicit FileSystemWriter(Disk& disk) : m_disk(&disk) {}

  bool write(const std::string& path, std::string_view bytes) override;

private:
  Disk& disk() { return m_disk ? *m_disk : m_systemDisk; }
  bool writeAll(NativeFile file, std::string_view bytes);
  bool writeAndReplace(NativeFile file, const std::filesystem::path& temporary, const std::filesystem::path& target,
                       std::string_view bytes);

  Disk m_systemDisk;
  Disk* m_disk = nullptr;  // null: the system's disk
};

}  // namespace gaspipe
