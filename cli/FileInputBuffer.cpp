/*
 * A streambuf that refills one 64 KiB buffer with read whenever it runs dry. It retries
 * interrupted reads and keeps the error number of a failed one. openForReading supplies the
 * descriptor for a path, refusing folders. On Windows the POSIX names are mapped to their
 * underscore forms.
 */
#include "cli/FileInputBuffer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#define read _read
#define close _close
#else
#include <unistd.h>
#endif

namespace gaspipe::cli {

FileInputBuffer::FileInputBuffer(int descriptor, bool owned) : m_descriptor(descriptor), m_owned(owned) {}

FileInputBuffer::~FileInputBuffer() {
  if (m_owned) close(m_descriptor);
}

FileInputBuffer::int_type FileInputBuffer::underflow() {
  // underflow can be called while bytes remain; it then only reports the current one.
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // After a failed read, later calls return end of input without reading again.
  if (m_error != 0) return traits_type::eof();
  for (;;) {
    const auto count = read(m_descriptor, m_buffer.data(), static_cast<unsigned>(m_buffer.size()));
    if (count > 0) {
      setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
      return traits_type::to_int_type(m_buffer[0]);
    }
    // An interrupted read is retried; a count of 0 is the end of the file and leaves m_error at 0.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) m_error = errno;
    return traits_type::eof();
  }
}

OpenedInput openForReading(const std::string& path) {
#ifdef _WIN32
  const int descriptor = _open(path.c_str(), _O_RDONLY | _O_BINARY);
#else
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
  if (descriptor < 0) return {-1, errno};
  struct stat status {};
  // A folder opens but reads as nothing, so it is closed and reported as EISDIR; if fstat itself
  // fails, the descriptor is returned.
  if (fstat(descriptor, &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR) {
    close(descriptor);
    return {-1, EISDIR};
  }
  return {descriptor, 0};
}

}  // namespace gaspipe::cli
