#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace gaspipe::test {

// Makes a folder take no new file for the life of the object: without write
// permission, or, for root, whom permissions do not stop, marked immutable
// where the file system allows it. made() says whether either worked.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : m_folder(folder) {
    if (::geteuid() == 0) {
      m_immutable = setImmutable(true);
      return;
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::replace);
    m_withoutPermission = ::access(folder.c_str(), W_OK) != 0;
  }
  ~ReadOnlyFolder() {
    if (m_immutable) setImmutable(false);
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool made() const { return m_immutable || m_withoutPermission; }

private:
  bool setImmutable(bool on) const {
    const int descriptor = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
  }

  std::filesystem::path m_folder;
  bool m_immutable = false;
  bool m_withoutPermission = false;
};

}  // namespace gaspipe::test
