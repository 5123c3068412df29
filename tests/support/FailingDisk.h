#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <limits>
#include <string_view>

#include "ui/FileSystemWriter.h"

namespace gaspipe::test {

// The system's disk with a limit: it takes at most `room` bytes, a few at a
// time, then reports itself full; its flush can be made to fail. Before every
// write it calls onWrite, so a test can look at the folder meanwhile.
class FailingDisk : public FileSystemWriter::Disk {
public:
  static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

  explicit FailingDisk(std::size_t room = kUnlimited, bool flushes = true, std::size_t bytesPerWrite = 4096)
      : m_room(room), m_flushes(flushes), m_bytesPerWrite(bytesPerWrite) {}

  std::ptrdiff_t write(FileSystemWriter::NativeFile file, std::string_view bytes) override {
    if (onWrite) onWrite();
    if (m_room == 0) {
      errno = ENOSPC;
      return -1;
    }
    const std::ptrdiff_t written = Disk::write(file, bytes.substr(0, std::min({bytes.size(), m_room, m_bytesPerWrite})));
    if (written > 0) m_room -= static_cast<std::size_t>(written);
    return written;
  }

  bool flush(FileSystemWriter::NativeFile file) override { return m_flushes && Disk::flush(file); }

  std::function<void()> onWrite;

private:
  std::size_t m_room;
  bool m_flushes;
  std::size_t m_bytesPerWrite;
};

}  // namespace gaspipe::test
