/*
 * Collects output in a 64 KiB buffer and hands it to write when it fills, on sync, or at
 * destruction. A piece too big for the buffer goes straight to the descriptor. The first failed
 * write is recorded and every later write is refused. The stream then goes bad, and
 * outputFailureReason can name the system's reason.
 */
#include "cli/FileOutputBuffer.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#define write _write
#else
#include <unistd.h>
#endif

namespace gaspipe::cli {

FileOutputBuffer::FileOutputBuffer(int descriptor) : m_descriptor(descriptor) {
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

FileOutputBuffer::~FileOutputBuffer() { flushBuffer(); }

bool FileOutputBuffer::writeAll(const char* data, std::size_t count) {
  if (m_error != 0) return false;
  while (count > 0) {
    const auto written = write(m_descriptor, data, static_cast<unsigned>(count));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes sets no errno, so it is recorded as EIO to keep error() non-zero.
      m_error = written < 0 ? errno : EIO;
      return false;
    }
    data += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool FileOutputBuffer::flushBuffer() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  // The buffer is emptied before writing, so bytes from a failed flush are dropped, not retried.
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
  return pending == 0 || writeAll(m_buffer.data(), pending);
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
  if (!flushBuffer()) return traits_type::eof();
  // overflow(eof) is only a flush request and must not store a character.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FileOutputBuffer::xsputn(const char* data, std::streamsize count) {
  const auto room = epptr() - pptr();
  if (count <= room) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  if (!flushBuffer()) return 0;
  // After the flush, a piece smaller than the buffer is kept, for example 1000 bytes; one of 65536
  // bytes or more is written directly.
  if (count < static_cast<std::streamsize>(m_buffer.size())) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  // Returning 0 tells the stream that nothing was written, which fails it.
  return writeAll(data, static_cast<std::size_t>(count)) ? count : 0;
}

int FileOutputBuffer::sync() { return flushBuffer() ? 0 : -1; }

std::string outputFailureReason(const std::ostream& out) {
  const auto* file = dynamic_cast<const FileOutputBuffer*>(out.rdbuf());
  // Only a FileOutputBuffer carries an error number; any other stream gets the general text.
  if (file != nullptr && file->error() != 0) return std::strerror(file->error());
  return "the output stream failed";
}

}  // namespace gaspipe::cli
